// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/RunLock.h"

#include "platform/LocalSockets.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

// How long a later start waits for the run that holds a lock: to listen (it
// may be starting itself) and to answer (it may be busy for a moment). A run
// stopped or frozen longer is taken as not answering.
constexpr auto Geduld = std::chrono::seconds(3);
constexpr auto Pause = std::chrono::milliseconds(50);

std::uint64_t fnv1a(const std::string& Text)
{
    std::uint64_t h = 14695981039346656037ull;
    for (const unsigned char c : Text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

} // namespace

std::string runLockName(const std::string& runtimeFolder, const std::string& listFile)
{
    std::error_code fehler;
    std::string pfad = std::filesystem::weakly_canonical(listFile, fehler).string();
    if (fehler)
        pfad = listFile;
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(fnv1a(pfad)));
    return runtimeFolder + "/schaubild-" + hash;
}

RunLock::RunLock(const std::string& runtimeFolder, const std::vector<std::string>& listFiles)
{
    // Not at the root of the file system, where "" would put them.
    if (runtimeFolder.empty()) {
        result_ = Start::First;
        return;
    }
    std::vector<std::string> namen;
    for (const std::string& datei : listFiles)
        namen.push_back(runLockName(runtimeFolder, datei));
    const auto ende = std::chrono::steady_clock::now() + Geduld;
    while (!tryOnce(namen, ende) && std::chrono::steady_clock::now() < ende)
        std::this_thread::sleep_for(Pause);
}

RunLock::~RunLock() { release(); }

bool RunLock::tryOnce(const std::vector<std::string>& names,
                      std::chrono::steady_clock::time_point deadline)
{
    for (const std::string& name : names) {
        bool besetzt = false;
        const int sperre = tryLockFile(name + ".lock", besetzt);
        const int warum = errno;
        if (sperre >= 0) {
            locks_.push_back(sperre);
            continue;
        }
        // Without a folder to lock in, the run goes on unguarded; a lock file
        // that is there but cannot be opened, as a symbolic link in its place,
        // never lets a run go on unguarded.
        if (!besetzt && warum == ENOENT)
            continue;
        release();
        const auto bleibt = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        switch (knockAt(name + ".sock", std::max(bleibt, std::chrono::milliseconds(0)))) {
        case Knock::Answered: result_ = Start::Knocked; return true;
        // Its whole time spent waiting for the answer.
        case Knock::Silent: return true;
        case Knock::NoOne: return false;
        }
    }
    for (const std::string& name : names) {
        const int tuer = listenAt(name + ".sock");
        if (tuer >= 0) {
            listening_.push_back(tuer);
            sockets_.push_back(name + ".sock");
        }
    }
    result_ = Start::First;
    return true;
}

// The sockets go before the locks: a start that gets a lock finds no socket
// of the run before it.
void RunLock::release()
{
    for (const int tuer : listening_)
        ::close(tuer);
    for (const std::string& socket : sockets_)
        ::unlink(socket.c_str());
    for (const int sperre : locks_)
        ::close(sperre);
    listening_.clear();
    sockets_.clear();
    locks_.clear();
}

namespace {

// A folder of this user's alone, not reached through a symlink, in which a
// socket's path fits.
bool eigenerOrdner(const std::string& Ordner)
{
    struct stat info { };
    return !Ordner.empty() && ::lstat(Ordner.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
        info.st_uid == ::geteuid() && (info.st_mode & 077) == 0 &&
        runLockName(Ordner, "").size() + std::strlen(".sock") < sizeof(sockaddr_un::sun_path);
}

// No lock of the list files is a symbolic link in the folder: one that a
// program of the user's put there would keep every run from the lock.
bool ohneVerknuepfung(const std::string& Ordner, const std::vector<std::string>& listFiles)
{
    return std::none_of(listFiles.begin(), listFiles.end(), [&](const std::string& Datei) {
        struct stat info { };
        return ::lstat((runLockName(Ordner, Datei) + ".lock").c_str(), &info) == 0 &&
            S_ISLNK(info.st_mode);
    });
}

} // namespace

std::string runLockFolder(const std::string& runtimeFolder, const std::string& cacheFolder,
                          const std::vector<std::string>& listFiles)
{
    if (eigenerOrdner(runtimeFolder) && ohneVerknuepfung(runtimeFolder, listFiles))
        return runtimeFolder;
    if (cacheFolder.empty())
        return {};
    const std::string ordner = cacheFolder + "/schaubild";
    std::error_code fehler;
    std::filesystem::create_directories(cacheFolder, fehler);
    if (::mkdir(ordner.c_str(), 0700) != 0 && errno != EEXIST)
        return {};
    struct stat info { };
    // An older folder of the user's own is closed to others; one of another
    // user's is not taken.
    if (::lstat(ordner.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid())
        ::chmod(ordner.c_str(), 0700);
    return eigenerOrdner(ordner) ? ordner : std::string();
}
