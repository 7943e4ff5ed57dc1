// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Files.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Keeps the permission and special bits and drops the file type.
mode_t modeOf(const fs::path& file)
{
    // Zeroed, so a failed stat gives mode 0.
    struct stat info { };
    EXPECT_EQ(::stat(file.c_str(), &info), 0);
    return info.st_mode & 07777;
}

// Sets the access and modification times seconds in the past; AT_SYMLINK_NOFOLLOW dates a link
// itself rather than its target.
void age(const fs::path& file, time_t seconds)
{
    const timespec times[2] = {{std::time(nullptr) - seconds, 0},
                               {std::time(nullptr) - seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
}

// Root may read and write whatever the permission bits say.
bool runningAsRoot() { return ::geteuid() == 0; }

// A folder of its own per test.
class Files : public testing::Test {
protected:
    // Sorted, so comparisons do not depend on directory order; any temporary file left behind
    // shows up here.
    std::vector<std::string> entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder folder{"files"};
};

// Runs f with writes beyond `limit` bytes failing with EFBIG instead of a
// signal, as the program has it; this works for root too.
template <typename F>
void withFileSizeLimit(rlim_t limit, F f)
{
    // Ignoring SIGXFSZ before lowering RLIMIT_FSIZE makes an oversized write fail with EFBIG
    // instead of ending the process. Both are restored after f.
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    small.rlim_cur = limit;
    const auto signalBefore = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    f();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, signalBefore);
}

} // namespace

TEST_F(Files, ReadGivesTheBytesOfRegularFilesOnly)
{
    // A zero byte, a Windows-1252 byte and a lone \r must come back exactly.
    writeBytes(folder / "list", std::string("x^2\r\n\0\xB7\r", 8));
    writeBytes(folder / "empty", "");
    writeBytes(folder / "file", "a file, no folder");
    fs::create_directory(folder / "folder");
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    fs::create_symlink(folder / "list", folder / "link");
    // A regular file whose first read fails with EIO.
    fs::create_symlink("/proc/self/mem", folder / "read-error");

    struct Case {
        fs::path path;
        FileStatus status;
        std::string bytes;
    };
    // A path below a regular file counts as Missing; a folder, a FIFO and a device count as
    // NotRegular. Bytes stay empty unless the status is Ok.
    const Case cases[] = {
        {folder / "list", FileStatus::Ok, std::string("x^2\r\n\0\xB7\r", 8)},
        {folder / "link", FileStatus::Ok, std::string("x^2\r\n\0\xB7\r", 8)},
        {folder / "empty", FileStatus::Ok, ""},
        {folder / "missing", FileStatus::Missing, ""},
        {folder / "file" / "below", FileStatus::Missing, ""},
        {folder / "folder", FileStatus::NotRegular, ""},
        // Without a writer, opening a FIFO for reading would block for ever.
        {folder / "fifo", FileStatus::NotRegular, ""},
        {"/dev/zero", FileStatus::NotRegular, ""},
        {folder / "read-error", FileStatus::Unreadable, ""},
    };
    for (const auto& c : cases) {
        const FileContent content = readFile(c.path.string());
        EXPECT_EQ(content.status, c.status) << c.path;
        EXPECT_EQ(content.bytes, c.bytes) << c.path;
    }
}

TEST_F(Files, ReadWithoutPermissionIsUnreadable)
{
    if (runningAsRoot())
        GTEST_SKIP() << "root reads every file";
    writeBytes(folder / "list", "x\r\n");
    fs::permissions(folder / "list", fs::perms::none);
    EXPECT_EQ(readFile((folder / "list").string()).status, FileStatus::Unreadable);
}

TEST_F(Files, ReadsALargeFileWhole)
{
    // 3 * 65536 + 17 = 196625 bytes, with a newline at offset 65536.
    std::string large(3 * 65536 + 17, 'x');
    large[65536] = '\n';
    writeBytes(folder / "large", large);
    const FileContent content = readFile((folder / "large").string());
    EXPECT_EQ(content.status, FileStatus::Ok);
    EXPECT_EQ(content.bytes, large);
}

TEST_F(Files, AFileBeyondTheLimitIsNotRead)
{
    writeBytes(folder / "at-limit", std::string(100, 'x'));
    writeBytes(folder / "beyond-limit", std::string(101, 'x'));
    // Sparse: a terabyte that takes no room on the disk.
    writeBytes(folder / "terabyte", "");
    // 2^40 bytes.
    fs::resize_file(folder / "terabyte", std::uintmax_t(1) << 40);
    struct Case {
        fs::path path;
        std::size_t limit;
        FileStatus status;
    };
    // The limit is inclusive: 100 bytes read, 101 do not. The /proc row shows that the limit
    // applies to the bytes actually read, not only to the size reported.
    const Case cases[] = {
        {folder / "at-limit", 100, FileStatus::Ok},
        {folder / "beyond-limit", 100, FileStatus::TooLarge},
        {folder / "terabyte", 100, FileStatus::TooLarge},
        {folder / "terabyte", readLimit, FileStatus::TooLarge},
        // Tells a size of 0 and holds more.
        {"/proc/self/maps", 100, FileStatus::TooLarge},
    };
    for (const auto& c : cases) {
        const FileContent content = readFile(c.path.string(), c.limit);
        EXPECT_EQ(content.status, c.status) << c.path << " " << c.limit;
        // At the limit exactly 100 bytes come back; refused reads give none.
        EXPECT_EQ(content.bytes.size(), c.status == FileStatus::Ok ? c.limit : 0) << c.path;
    }
    // The default limit refuses the terabyte too.
    EXPECT_EQ(readFile((folder / "terabyte").string()).status, FileStatus::TooLarge);
}

TEST_F(Files, NewFileGetsWhatTheUmaskAllows)
{
    struct Case {
        mode_t umask;
        mode_t mode;
    };
    // New files get 0666 with the umask's bits removed, for example 0666 & ~027 = 0640.
    const Case cases[] = {{022, 0644}, {027, 0640}, {077, 0600}, {002, 0664}};
    for (const auto& c : cases) {
        const fs::path file = folder / ("new-" + std::to_string(c.umask));
        // The umask is restored before the ASSERT, so a failure does not change it for later
        // tests.
        const mode_t before = ::umask(c.umask);
        const bool written = writeFileAtomically(file.string(), "x\r\n");
        ::umask(before);
        ASSERT_TRUE(written);
        EXPECT_EQ(fileBytes(file), "x\r\n");
        EXPECT_EQ(modeOf(file), c.mode) << std::oct << c.umask;
    }
}

TEST_F(Files, ReplacedFileKeepsItsPermissions)
{
    // 0755 has execute bits that a new file would never get from the umask, so they can only come
    // from the old file.
    for (const mode_t mode : {0600, 0640, 0664, 0755}) {
        const fs::path file = folder / ("old-" + std::to_string(mode));
        writeBytes(file, "alt\r\n");
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        ASSERT_TRUE(writeFileAtomically(file.string(), "neu\r\n"));
        EXPECT_EQ(fileBytes(file), "neu\r\n");
        EXPECT_EQ(modeOf(file), mode) << std::oct << mode;
    }
    // Four files and no temporaries left over.
    EXPECT_EQ(entries().size(), 4u);
}

TEST_F(Files, WriteThroughALinkReplacesItsFileAndKeepsTheLink)
{
    fs::create_directory(folder / "elsewhere");
    writeBytes(folder / "elsewhere" / "list", "alt\r\n");
    fs::create_symlink(folder / "elsewhere" / "list", folder / "link");
    ASSERT_TRUE(writeFileAtomically((folder / "link").string(), "neu\r\n"));
    // The link is kept and its target gets the new bytes, with no file left beside them.
    EXPECT_EQ(fs::read_symlink(folder / "link"), folder / "elsewhere" / "list");
    EXPECT_EQ(fileBytes(folder / "elsewhere" / "list"), "neu\r\n");
    EXPECT_EQ(entries(), (std::vector<std::string>{"elsewhere", "link"}));

    fs::create_symlink(folder / "nowhere", folder / "dangling");
    // A link to nothing is refused, and the write does not create its target.
    EXPECT_FALSE(writeFileAtomically((folder / "dangling").string(), "neu\r\n"));
    EXPECT_FALSE(fs::exists(folder / "nowhere"));
    EXPECT_TRUE(fs::is_symlink(folder / "dangling"));
}

// Another user's link in a sticky folder that all may write is not followed,
// as the kernel's protected_symlinks has it; links elsewhere are.
TEST_F(Files, AnotherUsersLinkInASharedFolderIsNotFollowed)
{
    if (!runningAsRoot())
        GTEST_SKIP() << "links and folders of another user need root";
    // A uid other than root's, for files the test does not own.
    constexpr uid_t other = 65534;
    writeBytes(folder / "thesis", "alt\r\n");
    struct Case {
        const char* name;
        mode_t mode;
        uid_t folderOwner;
        uid_t linkOwner;
        bool followed;
    };
    // Only the first case combines all of these: a sticky folder that everyone may write, and a
    // link owned by neither the folder's owner nor the writing user. So it alone is refused.
    const Case cases[] = {
        {"shared", 01777, 0, other, false},
        {"shared-own-link", 01777, 0, 0, true},
        {"shared-folder-owners-link", 01777, other, other, true},
        {"not-sticky", 0777, 0, other, true},
        {"sticky-not-all", 01775, 0, other, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path shared = folder / c.name;
        fs::create_directory(shared);
        ASSERT_EQ(::chmod(shared.c_str(), c.mode), 0);
        ASSERT_EQ(::chown(shared.c_str(), c.folderOwner, c.folderOwner), 0);
        fs::create_symlink(folder / "thesis", shared / "graph");
        ASSERT_EQ(::lchown((shared / "graph").c_str(), c.linkOwner, c.linkOwner), 0);

        // Cleared so that EACCES can only come from this write.
        errno = 0;
        EXPECT_EQ(writeFileAtomically((shared / "graph").string(), "neu\r\n"), c.followed);
        EXPECT_EQ(fileBytes(folder / "thesis"), c.followed ? "neu\r\n" : "alt\r\n");
        // refusedLink names the link that blocked the path, or gives an empty string when nothing
        // is refused.
        EXPECT_EQ(refusedLink((shared / "graph").string()),
                  c.followed ? "" : (shared / "graph").string());
        if (!c.followed) {
            EXPECT_EQ(errno, EACCES);
        }
        EXPECT_TRUE(fs::is_symlink(shared / "graph"));
        // The link is still the only entry, so nothing was left behind.
        EXPECT_EQ(fs::directory_iterator(shared)->path().filename(), "graph");
        // Restored for the next case.
        writeBytes(folder / "thesis", "alt\r\n");
    }

    // Also on the way to the file, and at the end of a chain of links.
    const fs::path shared = folder / "shared";
    fs::create_directory(folder / "mine");
    // A link owned by another user in "shared", pointing back to the test folder: a path through
    // it is refused at that link.
    fs::create_symlink(folder, shared / "folder");
    ASSERT_EQ(::lchown((shared / "folder").c_str(), other, other), 0);
    // A chain whose last link is shared/graph; the refused link is that last one, not the first.
    fs::create_symlink(shared / "graph", folder / "mine" / "chain");
    const fs::path refused[][2] = {
        {shared / "folder" / "thesis", shared / "folder"},
        {folder / "mine" / "chain", shared / "graph"},
        {folder / "mine" / ".." / "shared" / "graph", shared / "graph"},
    };
    for (const auto& [path, link] : refused) {
        EXPECT_FALSE(writeFileAtomically(path.string(), "neu\r\n")) << path;
        EXPECT_EQ(refusedLink(path.string()), link.string());
    }
    EXPECT_EQ(fileBytes(folder / "thesis"), "alt\r\n");
}

TEST_F(Files, LinksAreFollowedWhereverTheyPoint)
{
    fs::create_directories(folder / "a" / "b");
    writeBytes(folder / "a" / "b" / "list", "alt\r\n");
    // A relative target is resolved from the link's own folder.
    fs::create_symlink("b/list", folder / "a" / "relative");
    // From a/b, ../../a/./relative leads back to a/relative and then to b/list.
    fs::create_symlink("../../a/./relative", folder / "a" / "b" / "up");
    fs::create_symlink(folder / "a", folder / "absolute");
    const fs::path paths[] = {
        folder / "a" / "relative",
        folder / "a" / "b" / "up",
        folder / "absolute" / "b" / ".." / "relative",
        folder / "absolute" / "b" / "up",
    };
    for (const auto& path : paths) {
        // Writes its own path as the content, so each write can be told apart.
        ASSERT_TRUE(writeFileAtomically(path.string(), path.string())) << path;
        EXPECT_EQ(fileBytes(folder / "a" / "b" / "list"), path.string());
        EXPECT_EQ(refusedLink(path.string()), "");
    }

    // A link to itself gives ELOOP.
    fs::create_symlink("loop", folder / "loop");
    errno = 0;
    EXPECT_FALSE(writeFileAtomically((folder / "loop").string(), "x"));
    EXPECT_EQ(errno, ELOOP);
}

TEST_F(Files, WritingNothingGivesAnEmptyFile)
{
    writeBytes(folder / "list", "alt\r\n");
    ASSERT_TRUE(writeFileAtomically((folder / "list").string(), ""));
    // The file stays, with zero bytes.
    EXPECT_EQ(fs::file_size(folder / "list"), 0u);
    EXPECT_EQ(entries(), std::vector<std::string>{"list"});
}

TEST_F(Files, WriteBeyondTheFileSizeLimitKeepsTheOldFileWhole)
{
    writeBytes(folder / "list", "x^2\r\nx\r\n");
    const std::string large(100000, 'x');
    bool written = true;
    int error = 0;
    // 16 bytes against 100000; errno is read inside f, before the limit and the signal are
    // restored.
    withFileSizeLimit(16, [&] {
        written = writeFileAtomically((folder / "list").string(), large);
        error = errno;
    });
    EXPECT_FALSE(written);
    EXPECT_EQ(error, EFBIG);
    // The old contents are whole and no temporary is left.
    EXPECT_EQ(fileBytes(folder / "list"), "x^2\r\nx\r\n");
    EXPECT_EQ(entries(), std::vector<std::string>{"list"});
}

// Each of these places refuses the write, leaves what is there as it was
// and nothing beside it.
TEST_F(Files, RefusedWriteLeavesEverythingAsItWas)
{
    writeBytes(folder / "file", "a file, no folder");
    fs::create_directory(folder / "folder");
    writeBytes(folder / "folder" / "inside", "x");
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/null", folder / "device");

    // Each entry is refused for its own reason: a folder, a FIFO, a link to a device, a path below
    // a file, a path below a missing folder, and a file named as a folder.
    const fs::path refused[] = {
        folder / "folder",
        // Opening a FIFO to write would block until a reader came.
        folder / "fifo",
        folder / "device",
        folder / "file" / "below",
        folder / "missing" / "below",
        // A folder's name, though a file is there.
        (folder / "file").string() + "/",
    };
    const std::vector<std::string> before = entries();
    for (const auto& path : refused)
        EXPECT_FALSE(writeFileAtomically(path.string(), "x\r\n")) << path;
    EXPECT_EQ(entries(), before);
    EXPECT_EQ(fileBytes(folder / "file"), "a file, no folder");
    // The FIFO was not replaced by a regular file.
    EXPECT_EQ(fs::status(folder / "fifo").type(), fs::file_type::fifo);
    EXPECT_EQ(fs::read_symlink(folder / "device"), "/dev/null");
}

TEST_F(Files, ReadOnlyFileOrFolderIsNotReplaced)
{
    if (runningAsRoot())
        GTEST_SKIP() << "root writes every file";
    writeBytes(folder / "list", "alt\r\n");
    // The folder may still be written, but the read-only file is not replaced.
    fs::permissions(folder / "list", fs::perms::owner_read);
    EXPECT_FALSE(writeFileAtomically((folder / "list").string(), "neu\r\n"));
    EXPECT_EQ(fileBytes(folder / "list"), "alt\r\n");

    fs::permissions(folder / "list", fs::perms::owner_read | fs::perms::owner_write);
    // Without write permission on the folder, neither replacing nor creating a file succeeds.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(writeFileAtomically((folder / "list").string(), "neu\r\n"));
    EXPECT_FALSE(writeFileAtomically((folder / "other").string(), "neu\r\n"));
    EXPECT_EQ(fileBytes(folder / "list"), "alt\r\n");
    EXPECT_EQ(entries(), std::vector<std::string>{"list"});
}

TEST_F(Files, StaleTemporariesOfThePathAreRemovedAndNothingElse)
{
    const std::string path = (folder / "schaubild.ini").string();
    writeBytes(path, "x\r\n");
    struct Case {
        std::string name;
        bool removed;
    };
    // A name is removed only when it is the path, a dot, and exactly six letters or digits. Five
    // or seven characters, a hyphen, another suffix, another base name, or the file itself are
    // kept.
    const Case cases[] = {
        {"schaubild.ini.Ab3dE9", true},  {"schaubild.ini.ZZZZZZ", true},
        {"schaubild.ini.Ab3dE", false},  {"schaubild.ini.Ab3dE9x", false},
        {"schaubild.ini.Ab-dE9", false}, {"schaubild.ini.bak", false},
        {"other.ini.Ab3dE9", false},     {"schaubild.ini", false},
    };
    for (const auto& c : cases) {
        writeBytes(folder / c.name, "old");
        // An hour old, for every name in the table.
        age(folder / c.name, 3600);
    }
    // Another run may be writing this one right now.
    writeBytes(folder / "schaubild.ini.fResh1", "new");
    // Not ours to remove, though named like ours.
    fs::create_directory(folder / "schaubild.ini.Folder");
    // Aged and named like a temporary, but it is a folder and is kept.
    age(folder / "schaubild.ini.Folder", 3600);
    fs::create_symlink(folder / "schaubild.ini", folder / "schaubild.ini.Link01");
    age(folder / "schaubild.ini.Link01", 3600);

    removeStaleTemporaries(path);

    for (const auto& c : cases)
        EXPECT_EQ(fs::exists(fs::symlink_status(folder / c.name)), !c.removed) << c.name;
    // Just written and so not old, it is kept though named like a temporary.
    EXPECT_TRUE(fs::exists(folder / "schaubild.ini.fResh1"));
    EXPECT_TRUE(fs::is_directory(folder / "schaubild.ini.Folder"));
    EXPECT_TRUE(fs::is_symlink(folder / "schaubild.ini.Link01"));
}
