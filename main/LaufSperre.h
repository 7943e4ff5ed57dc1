// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One run per list file. A run may read and write two list files (beside the
// program and the user's, see ListenDatei.h), so it locks both: two runs that
// share either file could overwrite each other's list. A later start that
// finds a file locked knocks at the run that holds it, which shows its main
// window, and ends. The locks and the sockets lie in the user's runtime
// folder, named after a hash of each file's canonical path; the kernel
// releases a lock when its run ends, also by a crash. Where no folder can
// hold a lock, a run goes on without it; a lock file that is there but
// cannot be opened (a symbolic link in its place) is taken as another run's.

#include <chrono>
#include <string>
#include <vector>

// "schaubild-<hash>", the lock being that name + ".lock", the socket + ".sock".
std::string SperrName(const std::string& Laufzeitordner, const std::string& Listendatei);

// The folder for the locks and sockets: the runtime folder where it is the
// user's own, closed to others, short enough for a socket's path and holds
// no symbolic link in place of a list file's lock; otherwise "schaubild" in
// the cache folder, made the user's own and closed. Every start of the same
// list files chooses alike, so a later one finds the first. "" when neither
// will do.
std::string SperrOrdner(const std::string& Laufzeitordner, const std::string& Cacheordner,
                        const std::vector<std::string>& Listendateien);

class LaufSperre {
public:
    enum class Start {
        Erster,       // holds every lock: this run goes on
        Angeklopft,   // another run has been asked to show itself
        Unerreichbar, // another run holds a lock but does not answer within seconds
    };

    LaufSperre(const std::string& Laufzeitordner, const std::vector<std::string>& Listendateien);
    ~LaufSperre();
    LaufSperre(const LaufSperre&) = delete;
    LaufSperre& operator=(const LaufSperre&) = delete;

    Start Ergebnis() const { return ergebnis_; }
    // The listening sockets of the first run; a knock is a wish to be shown.
    const std::vector<int>& Tueren() const { return tueren_; }

private:
    // True when done: first, or knocked, or waited for an answer until Ende.
    bool Versuchen(const std::vector<std::string>& Namen,
                   std::chrono::steady_clock::time_point Ende);
    void Freigeben();

    Start ergebnis_ = Start::Unerreichbar;
    std::vector<int> sperren_;
    std::vector<int> tueren_;
    std::vector<std::string> sockets_;
};
