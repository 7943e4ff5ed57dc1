// The picture reaches its file whole or not at all: an output that cannot be
// written leaves nothing behind, and a file already there stays as it was.
#include "tests/export/RunExport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

const std::string oldBytes = "das alte Bild";

std::vector<std::string> names(const std::string& folder)
{
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder))
        found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace

TEST(AtomicWrite, ReadOnlyFolder)
{
    TestFolder folder;
    fs::create_directory(folder / "nurlesen");
    // Writable in place: only a write beside it and a rename are refused.
    writeBytes(folder / "nurlesen/alt.png", oldBytes);
    ASSERT_EQ(::chmod((folder / "nurlesen/alt.png").c_str(), 0666), 0);
    ASSERT_EQ(::chmod((folder / "nurlesen").c_str(), 0555), 0);
    for (const char* output : {"nurlesen/neu.png", "nurlesen/alt.png"}) {
        SCOPED_TRACE(output);
        const RunOutcome outcome =
            runExport({"x^2", "-o", output}, {.folder = folder.path(), .unprivileged = true});
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.standardError,
                  "schaubild-export: „" + std::string(output) +
                      "“ ist nicht schreibbar: keine Berechtigung\n");
        EXPECT_EQ(names(folder / "nurlesen"), std::vector<std::string>{"alt.png"});
        EXPECT_EQ(fileBytes(folder / "nurlesen/alt.png"), oldBytes);
    }
}

TEST(AtomicWrite, OutputThatIsAFolder)
{
    TestFolder folder;
    fs::create_directory(folder / "bild.svg");
    writeBytes(folder / "bild.svg/drin", oldBytes);
    const RunOutcome outcome = runExport({"x^2", "-o", "bild.svg"}, {.folder = folder.path()});
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.standardError,
              "schaubild-export: „bild.svg“ ist nicht schreibbar: ist ein "
              "Ordner\n");
    EXPECT_EQ(names(folder.path()), std::vector<std::string>{"bild.svg"});
    EXPECT_EQ(names(folder / "bild.svg"), std::vector<std::string>{"drin"});
}

// The limit is smaller than every picture, also one with a term error.
TEST(AtomicWrite, FullFileSizeLimit)
{
    for (const char* term : {"x^2", "1/x"}) {
        for (const char* output : {"bild.png", "bild.svg", "bild.pdf"}) {
            SCOPED_TRACE(std::string(term) + " into " + output);
            TestFolder folder;
            writeBytes(folder / output, oldBytes);
            const RunOutcome outcome =
                runExport({term, "-o", output}, {.folder = folder.path(), .fileSizeLimit = 1000});
            EXPECT_EQ(outcome.status, 2);
            EXPECT_EQ(outcome.standardError,
                      "schaubild-export: „" + std::string(output) +
                          "“ ist nicht schreibbar: die Datei wäre größer als erlaubt\n");
            EXPECT_EQ(names(folder.path()), std::vector<std::string>{output});
            EXPECT_EQ(fileBytes(folder / output), oldBytes);
        }
    }
}

TEST(AtomicWrite, ExistingFileIsReplacedWholeAndKeepsItsPermissions)
{
    TestFolder folder;
    writeBytes(folder / "bild.png", oldBytes);
    ASSERT_EQ(::chmod((folder / "bild.png").c_str(), 0640), 0);
    const RunOutcome outcome = runExport({"x^2", "-o", "bild.png"}, {.folder = folder.path()});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.standardError, "");
    EXPECT_EQ(names(folder.path()), std::vector<std::string>{"bild.png"});
    EXPECT_EQ(fileBytes(folder / "bild.png").substr(0, 4), "\x89PNG");
    struct stat info { };
    ASSERT_EQ(::stat((folder / "bild.png").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}
