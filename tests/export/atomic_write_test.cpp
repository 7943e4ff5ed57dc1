// SPDX-License-Identifier: GPL-3.0-or-later
// The picture reaches its file whole or not at all: an output that cannot be
// written leaves nothing behind, and a file already there stays as it was.
#include "tests/support/Prozesse.h"
#include "tests/support/RunExport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The bytes every test puts in a file beforehand; a run that fails must leave exactly these, and a
// run that succeeds must have replaced them with a picture.
const std::string oldBytes = "das alte Bild";

// Lists only the names directly in the folder, without descending into subfolders, and sorts them
// so the comparison with an expected vector does not depend on the order the directory iterator
// yields.
std::vector<std::string> names(const std::string& folder)
{
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder))
        found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
}

// Makes the link as a process of the user nobody would, as another user on
// the machine.
void linkAsNobody(const std::string& target, const std::string& link)
{
    Aufruf ln{{"ln", "-s", target, link}};
    ln.alsNiemand = true;
    const Ergebnis made = FuehreAus(ln);
    // An ASSERT in a void helper returns only from this helper; the test is already failed, and
    // the command's error output says why the link could not be made.
    ASSERT_EQ(made.status, 0) << link << ": " << made.fehlerausgabe;
}

} // namespace

// Another user's link in a folder such as /tmp must not lead the picture
// over a file of ours.
TEST(AtomicWrite, AnotherUsersLinkInASharedFolder)
{
    // Both the chown to another user and running a process as another user need root; without it
    // the test is skipped rather than failed.
    if (::geteuid() != 0)
        GTEST_SKIP() << "a second user needs root";
    TestFolder folder;
    fs::create_directory(folder / "tmp");
    // Mode 01777 is writable by everyone with the sticky bit set, the kind of folder the expected
    // refusal names.
    ASSERT_EQ(::chmod((folder / "tmp").c_str(), 01777), 0);
    writeBytes(folder / "arbeit.txt", oldBytes);
    // The link belongs to nobody while this run is not marked unprivileged, so its owner differs
    // from the one who runs the export.
    linkAsNobody(folder / "arbeit.txt", folder / "tmp/bild.png");

    const RunOutcome outcome = runExport({"x^2", "-o", "tmp/bild.png"}, {.folder = folder.path()});
    // Status 2 is the refusal; the checks after it show that the target kept its bytes, the link
    // still points where it did, and nothing else was left in tmp.
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.standardError,
              "schaubild-export: „tmp/bild.png“ ist nicht schreibbar: die Verknüpfung "
              "„tmp/bild.png“ gehört einem anderen Benutzer und liegt in einem Ordner, in den "
              "alle schreiben dürfen\n");
    EXPECT_EQ(fileBytes(folder / "arbeit.txt"), oldBytes);
    EXPECT_EQ(fs::read_symlink(folder / "tmp/bild.png"), folder / "arbeit.txt");
    EXPECT_EQ(names(folder / "tmp"), std::vector<std::string>{"bild.png"});

    // Root's link there, and the user's own, lead to their files.
    writeBytes(folder / "tmp/eigenes.png", oldBytes);
    // The file made by root is handed to uid and gid 65534 so that the unprivileged runs below may
    // write it.
    ASSERT_EQ(::chown((folder / "tmp/eigenes.png").c_str(), 65534, 65534), 0) << "the user nobody";
    fs::create_symlink(folder / "tmp/eigenes.png", folder / "tmp/von-root.png");
    linkAsNobody(folder / "tmp/eigenes.png", folder / "tmp/von-nobody.png");
    // Two links that must be followed: one owned by root and one owned by the same user who runs
    // the export, so neither belongs to another user.
    for (const char* link : {"tmp/von-root.png", "tmp/von-nobody.png"}) {
        SCOPED_TRACE(link);
        // The file is reset before each run, so the PNG check below shows that this run wrote it
        // and not the one before.
        writeBytes(folder / "tmp/eigenes.png", oldBytes);
        const RunOutcome followed =
            runExport({"x^2", "-o", link}, {.folder = folder.path(), .unprivileged = true});
        EXPECT_EQ(followed.status, 0);
        EXPECT_EQ(followed.standardError, "");
        // The first four bytes of the PNG signature are enough to tell a picture from the old
        // text.
        EXPECT_EQ(fileBytes(folder / "tmp/eigenes.png").substr(0, 4), "\x89PNG");
    }
}

TEST(AtomicWrite, ReadOnlyFolder)
{
    TestFolder folder;
    fs::create_directory(folder / "nurlesen");
    // Writable in place: only a write beside it and a rename are refused.
    writeBytes(folder / "nurlesen/alt.png", oldBytes);
    ASSERT_EQ(::chmod((folder / "nurlesen/alt.png").c_str(), 0666), 0);
    // The folder loses write permission only after alt.png is in it; the runs are unprivileged
    // because root would not be held back by the mode.
    ASSERT_EQ(::chmod((folder / "nurlesen").c_str(), 0555), 0);
    // A new name and the existing, writable file both give the same refusal, so the run does not
    // fall back to writing alt.png in place.
    for (const char* output : {"nurlesen/neu.png", "nurlesen/alt.png"}) {
        SCOPED_TRACE(output);
        const RunOutcome outcome =
            runExport({"x^2", "-o", output}, {.folder = folder.path(), .unprivileged = true});
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.standardError,
                  "schaubild-export: „" + std::string(output) +
                      "“ ist nicht schreibbar: keine Berechtigung\n");
        // Only alt.png is in the folder after each run, so no half-written or temporary file
        // stayed behind.
        EXPECT_EQ(names(folder / "nurlesen"), std::vector<std::string>{"alt.png"});
        EXPECT_EQ(fileBytes(folder / "nurlesen/alt.png"), oldBytes);
    }
}

TEST(AtomicWrite, OutputThatIsAFolder)
{
    TestFolder folder;
    // A folder named like an SVG, with a file inside, so the checks below can show that neither
    // the folder nor its contents were replaced.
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

// A device or a FIFO under a picture's name is never replaced, nor opened.
TEST(AtomicWrite, OutputThatIsNoRegularFile)
{
    TestFolder folder;
    fs::create_symlink("/dev/null", folder / "geraet.png");
    // Opening this FIFO for writing would wait for a reader, so a run that went as far as opening
    // it would not return.
    ASSERT_EQ(::mkfifo((folder / "fifo.svg").c_str(), 0600), 0);
    for (const char* output : {"geraet.png", "fifo.svg"}) {
        SCOPED_TRACE(output);
        const RunOutcome outcome = runExport({"x^2", "-o", output}, {.folder = folder.path()});
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.standardError,
                  "schaubild-export: „" + std::string(output) +
                      "“ ist nicht schreibbar: keine gewöhnliche Datei\n");
    }
    EXPECT_EQ(names(folder.path()), (std::vector<std::string>{"fifo.svg", "geraet.png"}));
    // The link still points at /dev/null: it was neither replaced by a regular file nor removed.
    EXPECT_EQ(fs::read_symlink(folder / "geraet.png"), "/dev/null");
}

// The limit is smaller than every picture, also one with a term error.
TEST(AtomicWrite, FullFileSizeLimit)
{
    // Each term goes into each of the three formats; "1/x" has a term error, which elsewhere still
    // writes a picture with status 1, so the size limit must outrank that status as well.
    for (const char* term : {"x^2", "1/x"}) {
        for (const char* output : {"bild.png", "bild.svg", "bild.pdf"}) {
            SCOPED_TRACE(std::string(term) + " into " + output);
            // A fresh folder per case, so the old bytes checked at the end belong only to this
            // format's file.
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
    // The mode is set before the run, so the check at the end shows the replacement took over the
    // old file's permissions.
    ASSERT_EQ(::chmod((folder / "bild.png").c_str(), 0640), 0);
    const RunOutcome outcome = runExport({"x^2", "-o", "bild.png"}, {.folder = folder.path()});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.standardError, "");
    // Only bild.png remains: the new picture took the old file's place, with nothing left beside
    // it.
    EXPECT_EQ(names(folder.path()), std::vector<std::string>{"bild.png"});
    EXPECT_EQ(fileBytes(folder / "bild.png").substr(0, 4), "\x89PNG");
    struct stat info { };
    ASSERT_EQ(::stat((folder / "bild.png").c_str(), &info), 0);
    // The mask keeps only the permission bits; the file-type bits of st_mode are not compared.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}
