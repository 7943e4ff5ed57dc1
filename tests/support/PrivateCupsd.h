// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A private print scheduler for tests: its own cupsd in a temporary folder,
// reachable only through a socket there, with one raw queue as the default
// destination. The queue's device is a loopback listener that keeps the bytes
// of every connection, one connection per job. CUPS_SERVER points at the
// scheduler while the fixture lives; LPDEST and PRINTER are unset.
//
// Needs root (cupsd drops to the user lp) and the cups package (socket backend).

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class PrivateCupsd {
public:
    // Starts the scheduler and the listener; throws std::runtime_error when either fails.
    // maxJobs limits the jobs not yet done (0: the scheduler's own limit).
    explicit PrivateCupsd(const std::string& queue = "TestRaw", int maxJobs = 0);
    // Stops the scheduler and the listener by their ids and removes the folder.
    ~PrivateCupsd();
    PrivateCupsd(const PrivateCupsd&) = delete;
    PrivateCupsd& operator=(const PrivateCupsd&) = delete;

    const std::string& folder() const { return folder_; }
    const std::string& socketPath() const { return socket_; } // the value of CUPS_SERVER
    const std::string& queue() const { return queue_; }
    pid_t schedulerPid() const { return cupsd_; }

    // The bytes of every job the device received so far, in arrival order.
    std::vector<std::string> received() const;
    // Waits until at least count jobs arrived or the timeout passed; returns what arrived.
    std::vector<std::string>
    waitForJobs(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(20));

    // The names of all jobs the scheduler knows (any state), in the order they were created.
    std::vector<std::string> jobNames() const;

    // Removes the default destination (the queue stays).
    void clearDefault();
    // Stops the queue: it keeps taking jobs but sends none to the device.
    void stopQueue();
    // Makes the queue refuse every new job.
    void rejectJobs();
    // Makes it take new jobs again.
    void acceptJobs();

private:
    void run(const std::vector<std::string>& argv) const;
    void listen();

    std::string queue_;
    std::string folder_;
    std::string socket_;
    pid_t cupsd_ = -1;
    int listener_ = -1;
    int stopPipe_[2] = {-1, -1};
    std::thread listenerThread_;
    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<std::string> jobs_;
};
