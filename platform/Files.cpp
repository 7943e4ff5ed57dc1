#include "platform/Files.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char tempLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t tempSuffixLength = 6;
constexpr time_t staleAfterSeconds = 60;

bool writeAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Like mkstemp, but created with 0666 so that the umask and a default ACL
// decide a new file's permissions.
int createTemporary(const std::string& path, std::string& temp)
{
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> letter(0, sizeof tempLetters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = path + ".";
        for (std::size_t i = 0; i < tempSuffixLength; ++i)
            temp += tempLetters[letter(random)];
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// The rename itself reaches the disk only with its folder.
void syncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool isTemporaryName(const std::string& name, const std::string& base)
{
    if (name.size() != base.size() + 1 + tempSuffixLength ||
        name.compare(0, base.size(), base) != 0 || name[base.size()] != '.')
        return false;
    for (std::size_t i = base.size() + 1; i < name.size(); ++i) {
        const char c = name[i];
        const bool isLetter =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!isLetter)
            return false;
    }
    return true;
}

} // namespace

FileContent readFile(const std::string& path)
{
    struct stat info { };
    if (::stat(path.c_str(), &info) != 0)
        return {errno == ENOENT || errno == ENOTDIR ? FileStatus::Missing : FileStatus::Unreadable,
                {}};
    if (!S_ISREG(info.st_mode))
        return {FileStatus::NotRegular, {}};
    // O_NONBLOCK and the second look: a FIFO swapped in after the check must
    // not block the open or the reads.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return {FileStatus::Unreadable, {}};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return {FileStatus::NotRegular, {}};
    }
    FileContent content{FileStatus::Ok, {}};
    content.bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            content = {FileStatus::Unreadable, {}};
            break;
        }
        if (n == 0)
            break;
        content.bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return content;
}

bool writeFileAtomically(const std::string& linkOrPath, const std::string& bytes)
{
    // Through a symbolic link to its file: the link stays as it is.
    std::string path = linkOrPath;
    struct stat old { };
    if (::lstat(path.c_str(), &old) == 0 && S_ISLNK(old.st_mode)) {
        char* resolved = ::realpath(path.c_str(), nullptr);
        if (!resolved)
            return false;
        path = resolved;
        std::free(resolved);
    }
    const bool replacing = ::lstat(path.c_str(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode)) {
        errno = S_ISDIR(old.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    if (replacing && ::access(path.c_str(), W_OK) != 0)
        return false;

    std::string temp;
    const int fd = createTemporary(path, temp);
    if (fd < 0)
        return false;
    bool ok = !replacing || ::fchmod(fd, old.st_mode & 07777) == 0;
    ok = ok && writeAll(fd, bytes) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        errno = error;
        return false;
    }
    syncFolder(folderOf(path));
    return true;
}

void removeStaleTemporaries(const std::string& path)
{
    const std::string folder = folderOf(path);
    const std::string base = path.substr(path.rfind('/') + 1);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (!isTemporaryName(name, base))
            continue;
        const std::string temp = folder + "/" + name;
        struct stat info { };
        if (::lstat(temp.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            info.st_uid == ::geteuid() && now - info.st_mtime >= staleAfterSeconds)
            ::unlink(temp.c_str());
    }
    ::closedir(dir);
}
