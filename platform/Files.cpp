// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr char tempLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t tempSuffixLength = 6;
constexpr time_t staleAfterSeconds = 60;
// As many links as the kernel follows on one path.
constexpr int maxLinks = 40;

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

std::vector<std::string> componentsOf(const std::string& path)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        if (slash > start)
            parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// A link that someone else planted in a sticky folder all may write, such as
// /tmp, may point anywhere: the kernel's protected_symlinks rule. Its owner
// and the folder's owner could have written there anyway, and root anything.
bool mayFollow(const struct stat& link, const std::string& folder)
{
    if (link.st_uid == ::geteuid() || link.st_uid == 0)
        return true;
    struct stat holder { };
    if (::stat(folder.c_str(), &holder) != 0)
        return false;
    const bool shared = (holder.st_mode & S_ISVTX) && (holder.st_mode & S_IWOTH);
    return !shared || holder.st_uid == link.st_uid;
}

struct Resolved {
    std::string path;        // without links; empty on failure
    std::string refusedLink; // the link mayFollow refused, as met on the way
};

// The path with every link on it followed, as realpath does, but stopping at
// a link that mayFollow refuses (errno EACCES, as the kernel's). The last part
// need not exist, unless a link names it.
Resolved resolveLinks(const std::string& path)
{
    std::vector<std::string> todo = componentsOf(path);
    std::reverse(todo.begin(), todo.end());
    // "" is the root; what is done holds no links, so ".." may be taken by
    // its text.
    std::string done = path.starts_with('/') ? "" : ".";
    int links = 0;
    bool lastNamedByLink = false;
    while (!todo.empty()) {
        const std::string part = std::move(todo.back());
        todo.pop_back();
        if (part == "." || (part == ".." && done.empty()))
            continue;
        if (part == ".." && done != "." && !done.ends_with("/..")) {
            done.erase(done.rfind('/'));
            continue;
        }
        const std::string next = done + "/" + part;
        struct stat info { };
        if (::lstat(next.c_str(), &info) != 0) {
            if (errno != ENOENT || !todo.empty() || lastNamedByLink)
                return {};
            done = next;
            continue;
        }
        if (!S_ISLNK(info.st_mode)) {
            done = next;
            continue;
        }
        if (!mayFollow(info, done.empty() ? "/" : done)) {
            errno = EACCES;
            return {{}, next};
        }
        char target[PATH_MAX];
        const ssize_t n = ::readlink(next.c_str(), target, sizeof target);
        if (n < 0)
            return {};
        if (++links > maxLinks || n == sizeof target) {
            errno = n == sizeof target ? ENAMETOOLONG : ELOOP;
            return {};
        }
        lastNamedByLink = lastNamedByLink || todo.empty();
        if (target[0] == '/')
            done.clear();
        const std::vector<std::string> more = componentsOf(std::string(target, std::size_t(n)));
        todo.insert(todo.end(), more.rbegin(), more.rend());
    }
    return {done.empty() ? "/" : done, {}};
}

} // namespace

FileContent readFile(const std::string& path, std::size_t maxBytes)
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
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        ::close(fd);
        return {FileStatus::TooLarge, {}};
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
        if (content.bytes.size() > maxBytes) {
            content = {FileStatus::TooLarge, {}};
            break;
        }
    }
    ::close(fd);
    return content;
}

bool writeFileAtomically(const std::string& linkOrPath, const std::string& bytes)
{
    // A name ending in "/" is a folder's, as open(2) has it.
    if (linkOrPath.ends_with('/')) {
        errno = EISDIR;
        return false;
    }
    // Through a symbolic link to its file: the link stays as it is.
    const std::string path = resolveLinks(linkOrPath).path;
    if (path.empty())
        return false;
    struct stat old { };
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

std::string refusedLink(const std::string& path)
{
    std::string link = resolveLinks(path).refusedLink;
    if (link.starts_with("./"))
        link.erase(0, 2);
    return link;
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
