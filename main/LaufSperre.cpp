// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/LaufSperre.h"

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

std::string SperrName(const std::string& Laufzeitordner, const std::string& Listendatei)
{
    std::error_code fehler;
    std::string pfad = std::filesystem::weakly_canonical(Listendatei, fehler).string();
    if (fehler)
        pfad = Listendatei;
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(fnv1a(pfad)));
    return Laufzeitordner + "/schaubild-" + hash;
}

LaufSperre::LaufSperre(const std::string& Laufzeitordner,
                       const std::vector<std::string>& Listendateien)
{
    // Not at the root of the file system, where "" would put them.
    if (Laufzeitordner.empty()) {
        ergebnis_ = Start::Erster;
        return;
    }
    std::vector<std::string> namen;
    for (const std::string& datei : Listendateien)
        namen.push_back(SperrName(Laufzeitordner, datei));
    const auto ende = std::chrono::steady_clock::now() + Geduld;
    while (!Versuchen(namen, ende) && std::chrono::steady_clock::now() < ende)
        std::this_thread::sleep_for(Pause);
}

LaufSperre::~LaufSperre() { Freigeben(); }

bool LaufSperre::Versuchen(const std::vector<std::string>& Namen,
                           std::chrono::steady_clock::time_point Ende)
{
    for (const std::string& name : Namen) {
        bool besetzt = false;
        const int sperre = tryLockFile(name + ".lock", besetzt);
        const int warum = errno;
        if (sperre >= 0) {
            sperren_.push_back(sperre);
            continue;
        }
        // Without a folder to lock in, the run goes on unguarded; a lock file
        // that is there but cannot be opened, as a symbolic link in its place,
        // never lets a run go on unguarded.
        if (!besetzt && warum == ENOENT)
            continue;
        Freigeben();
        const auto bleibt = std::chrono::duration_cast<std::chrono::milliseconds>(
            Ende - std::chrono::steady_clock::now());
        switch (knockAt(name + ".sock", std::max(bleibt, std::chrono::milliseconds(0)))) {
        case Knock::Answered: ergebnis_ = Start::Angeklopft; return true;
        // Its whole time spent waiting for the answer.
        case Knock::Silent: return true;
        case Knock::NoOne: return false;
        }
    }
    for (const std::string& name : Namen) {
        const int tuer = listenAt(name + ".sock");
        if (tuer >= 0) {
            tueren_.push_back(tuer);
            sockets_.push_back(name + ".sock");
        }
    }
    ergebnis_ = Start::Erster;
    return true;
}

// The sockets go before the locks: a start that gets a lock finds no socket
// of the run before it.
void LaufSperre::Freigeben()
{
    for (const int tuer : tueren_)
        ::close(tuer);
    for (const std::string& socket : sockets_)
        ::unlink(socket.c_str());
    for (const int sperre : sperren_)
        ::close(sperre);
    tueren_.clear();
    sockets_.clear();
    sperren_.clear();
}

namespace {

// A folder of this user's alone, not reached through a symlink, in which a
// socket's path fits.
bool eigenerOrdner(const std::string& Ordner)
{
    struct stat info { };
    return !Ordner.empty() && ::lstat(Ordner.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
        info.st_uid == ::geteuid() && (info.st_mode & 077) == 0 &&
        SperrName(Ordner, "").size() + std::strlen(".sock") < sizeof(sockaddr_un::sun_path);
}

// No lock of the list files is a symbolic link in the folder: one that a
// program of the user's put there would keep every run from the lock.
bool ohneVerknuepfung(const std::string& Ordner, const std::vector<std::string>& Listendateien)
{
    return std::none_of(Listendateien.begin(), Listendateien.end(), [&](const std::string& Datei) {
        struct stat info { };
        return ::lstat((SperrName(Ordner, Datei) + ".lock").c_str(), &info) == 0 &&
            S_ISLNK(info.st_mode);
    });
}

} // namespace

std::string SperrOrdner(const std::string& Laufzeitordner, const std::string& Cacheordner,
                        const std::vector<std::string>& Listendateien)
{
    if (eigenerOrdner(Laufzeitordner) && ohneVerknuepfung(Laufzeitordner, Listendateien))
        return Laufzeitordner;
    if (Cacheordner.empty())
        return {};
    const std::string ordner = Cacheordner + "/schaubild";
    std::error_code fehler;
    std::filesystem::create_directories(Cacheordner, fehler);
    if (::mkdir(ordner.c_str(), 0700) != 0 && errno != EEXIST)
        return {};
    struct stat info { };
    // An older folder of the user's own is closed to others; one of another
    // user's is not taken.
    if (::lstat(ordner.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid())
        ::chmod(ordner.c_str(), 0700);
    return eigenerOrdner(ordner) ? ordner : std::string();
}
