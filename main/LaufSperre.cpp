#include "main/LaufSperre.h"

#include "platform/LocalSockets.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <unistd.h>

namespace {

// How long a later start knocks at a run that holds a lock but does not
// listen yet (it may be starting itself).
constexpr auto Geduld = std::chrono::seconds(10);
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
    std::vector<std::string> namen;
    for (const std::string& datei : Listendateien)
        namen.push_back(SperrName(Laufzeitordner, datei));
    const auto ende = std::chrono::steady_clock::now() + Geduld;
    while (!Versuchen(namen) && std::chrono::steady_clock::now() < ende)
        std::this_thread::sleep_for(Pause);
}

LaufSperre::~LaufSperre() { Freigeben(); }

bool LaufSperre::Versuchen(const std::vector<std::string>& Namen)
{
    for (const std::string& name : Namen) {
        bool besetzt = false;
        const int sperre = tryLockFile(name + ".lock", besetzt);
        if (sperre >= 0)
            sperren_.push_back(sperre);
        // Without a runtime folder to lock in, the run goes on unguarded.
        if (!besetzt)
            continue;
        Freigeben();
        if (knockAt(name + ".sock")) {
            ergebnis_ = Start::Angeklopft;
            return true;
        }
        return false;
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
