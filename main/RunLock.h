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
std::string runLockName(const std::string& runtimeFolder, const std::string& listFile);

// The folder for the locks and sockets: the runtime folder where it is the
// user's own, closed to others, short enough for a socket's path and holds
// no symbolic link in place of a list file's lock; otherwise "schaubild" in
// the cache folder, made the user's own and closed. Every start of the same
// list files chooses alike, so a later one finds the first. "" when neither
// will do.
std::string runLockFolder(const std::string& runtimeFolder, const std::string& cacheFolder,
                          const std::vector<std::string>& listFiles);

class RunLock {
public:
    enum class Start {
        First,       // holds every lock: this run goes on
        Knocked,     // another run has been asked to show itself
        Unreachable, // another run holds a lock but does not answer within seconds
    };

    RunLock(const std::string& runtimeFolder, const std::vector<std::string>& listFiles);
    ~RunLock();
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;

    Start result() const { return result_; }
    // The listening sockets of the first run; a knock is a wish to be shown.
    const std::vector<int>& listeningSockets() const { return listening_; }

private:
    // True when done: first, or knocked, or waited for an answer until deadline.
    bool tryOnce(const std::vector<std::string>& names,
                 std::chrono::steady_clock::time_point deadline);
    void release();

    Start result_ = Start::Unreachable;
    std::vector<int> locks_;
    std::vector<int> listening_;
    std::vector<std::string> sockets_;
};
