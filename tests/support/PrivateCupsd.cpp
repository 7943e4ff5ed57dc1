// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/PrivateCupsd.h"

#include "tests/support/Prozesse.h"

#include <cups/cups.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

// Writes the text in place of the file's contents; a failed open or write shows at the flush and
// becomes an exception, which the constructor's catch answers with the teardown.
void writeText(const std::string& path, const std::string& text)
{
    std::ofstream out(path);
    out << text;
    if (!out.flush())
        throw std::runtime_error("cannot write " + path);
}

// Tells whether anything accepts a connection on the Unix socket at the path, which is how the
// constructor waits for cupsd; a longer path is cut to fit, keeping the last byte zero.
bool socketAnswers(const std::string& path)
{
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return ok;
}

// Sends SIGTERM and waits for the process to end, repeating the wait only when a signal interrupts
// it; ids of zero or below, such as the -1 kept for no scheduler, are skipped.
void stopProcess(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

} // namespace

// Builds the folder, both configuration files and the loopback device, then starts cupsd and adds
// the queue; when any step throws, the destructor runs by hand to undo what exists so far before
// the exception goes on.
PrivateCupsd::PrivateCupsd(const std::string& queue, int maxJobs) : queue_(queue)
{
    // mkdtemp replaces the six X's in place, so pattern then holds the new folder's name.
    char pattern[] = "/tmp/private-cupsd-XXXXXX";
    if (!mkdtemp(pattern))
        throw std::runtime_error("cannot create a temporary folder");
    folder_ = pattern;
    socket_ = folder_ + "/cups.sock";
    try {
        // cupsd runs as lp and must reach its files below the folder.
        chmod(folder_.c_str(), 0755);
        // These folders are the ones cups-files.conf names below: spool as RequestRoot, spool/tmp
        // as TempDir, then cache, state and log.
        for (const char* sub : {"spool", "spool/tmp", "cache", "state", "log"})
            std::filesystem::create_directory(folder_ + "/" + sub);
        // MaxJobs is written only for a positive limit, so 0 leaves the scheduler's own; both
        // locations allow every client, admin included, so lpadmin and the queue commands need no
        // authentication.
        writeText(folder_ + "/cupsd.conf",
                  "Listen " + socket_ +
                      "\n"
                      "Browsing No\n"
                      "WebInterface No\n"
                      "DefaultAuthType None\n"
                      "PreserveJobHistory Yes\n"
                      "LogLevel warn\n" +
                      (maxJobs > 0 ? "MaxJobs " + std::to_string(maxJobs) + "\n" : "") +
                      "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                      "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n");
        // Every root, spool, cache, state and log path lies below the folder, which the destructor
        // removes as a whole.
        writeText(folder_ + "/cups-files.conf",
                  "ServerRoot " + folder_ + "\nRequestRoot " + folder_ + "/spool\nTempDir " +
                      folder_ + "/spool/tmp\nCacheDir " + folder_ + "/cache\nStateDir " + folder_ +
                      "/state\nErrorLog " + folder_ + "/log/error_log\nAccessLog " + folder_ +
                      "/log/access_log\nPageLog " + folder_ +
                      "/log/page_log\nUser lp\nGroup lp\nSystemGroup root\n");

        // The device: a loopback port the system picks, listening before the first job.
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets bind choose a free port; getsockname then reads the chosen one back into
        // address.
        address.sin_port = 0;
        socklen_t length = sizeof address;
        // The checks run left to right, so a failed socket skips bind; the stop pipe is made last,
        // and whatever is already open is closed by the destructor.
        if (listener_ < 0 ||
            bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 16) != 0 ||
            getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            pipe(stopPipe_) != 0)
            throw std::runtime_error("cannot listen on a loopback port");
        const int port = ntohs(address.sin_port);
        // The thread starts only once both the listener and the stop pipe exist, since listen
        // polls both.
        listenerThread_ = std::thread([this] { listen(); });

        // LPDEST and PRINTER are removed so they cannot name another destination than the default
        // set below.
        setenv("CUPS_SERVER", socket_.c_str(), 1);
        unsetenv("LPDEST");
        unsetenv("PRINTER");
        cupsSetServer(socket_.c_str()); // libcups keeps the server of its first use

        // -f keeps cupsd in the foreground, so the id stays the scheduler's and waitpid below
        // notices it ending.
        cupsd_ = starte(Aufruf{{"/usr/sbin/cupsd", "-f", "-c", folder_ + "/cupsd.conf", "-s",
                                folder_ + "/cups-files.conf"}},
                        folder_ + "/log/cupsd.out");
        // Polls every 20 ms for up to 20 seconds; a cupsd that exits early is reaped with WNOHANG
        // and its id set to -1, so the destructor does not signal an id that is gone.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!socketAnswers(socket_)) {
            int status = 0;
            if (waitpid(cupsd_, &status, WNOHANG) == cupsd_) {
                cupsd_ = -1;
                throw std::runtime_error("cupsd ended at start; see " + folder_ + "/log/error_log");
            }
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("cupsd does not answer");
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }

        // Adds the queue enabled and accepting (-E) with the socket backend pointed at the
        // listener's port, then makes it the default destination.
        run({"lpadmin", "-p", queue_, "-E", "-v", "socket://127.0.0.1:" + std::to_string(port)});
        run({"lpadmin", "-d", queue_});
    } catch (...) {
        this->~PrivateCupsd();
        throw;
    }
}

// Stops cupsd first so nothing more reaches the device, then wakes and joins the listener thread,
// then closes descriptors; each field is checked before use, so a half-built fixture from the
// constructor's catch is torn down too.
PrivateCupsd::~PrivateCupsd()
{
    stopProcess(cupsd_);
    cupsd_ = -1;
    if (listenerThread_.joinable()) {
        // One byte on the pipe makes either poll in listen return with the pipe set, whether it
        // waits for a connection or inside one.
        [[maybe_unused]] auto written = write(stopPipe_[1], "x", 1);
        listenerThread_.join();
    }
    for (int* fd : {&listener_, &stopPipe_[0], &stopPipe_[1]}) {
        if (*fd >= 0)
            close(*fd);
        *fd = -1;
    }
    // CUPS_SERVER is removed only while it still names this fixture's socket.
    if (!folder_.empty() && std::getenv("CUPS_SERVER") == socket_)
        unsetenv("CUPS_SERVER");
    cupsSetServer(nullptr);
    std::error_code ignored;
    if (!folder_.empty())
        std::filesystem::remove_all(folder_, ignored);
    folder_.clear();
}

// Runs the command and throws with its error output when it ends with any status other than 0.
void PrivateCupsd::run(const std::vector<std::string>& argv) const
{
    const Ergebnis ergebnis = FuehreAus(Aufruf{argv});
    if (ergebnis.status != 0)
        throw std::runtime_error(argv[0] + " failed: " + ergebnis.fehlerausgabe);
}

// Each accepted connection is read until the sender closes it or an error, then stored as one job
// under the mutex, and waiters are woken; a byte on the stop pipe ends the thread at either poll.
void PrivateCupsd::listen()
{
    for (;;) {
        pollfd fds[2] = {{listener_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (fds[1].revents)
            return;
        int connection = accept(listener_, nullptr, nullptr);
        // A failed accept is skipped and the loop waits again.
        if (connection < 0)
            continue;
        // One connection is one job: everything up to the sender's end of data.
        std::string bytes;
        char buffer[4096];
        for (;;) {
            pollfd in[2] = {{connection, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
            if (poll(in, 2, -1) < 0 && errno == EINTR)
                continue;
            if (in[1].revents) {
                close(connection);
                return;
            }
            ssize_t n = read(connection, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            // 0 is the sender's end of data; an error also ends the job, keeping the bytes read so
            // far.
            if (n <= 0)
                break;
            bytes.append(buffer, std::size_t(n));
        }
        close(connection);
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(bytes));
        }
        // Notified after the lock is released; waitForJobs checks the count again under the lock.
        arrived_.notify_all();
    }
}

std::vector<std::string> PrivateCupsd::received() const
{
    std::lock_guard lock(mutex_);
    return jobs_;
}

// Returns once jobs_ holds count or more entries or the timeout passes; either way the caller gets
// every job so far and must check the size itself.
std::vector<std::string> PrivateCupsd::waitForJobs(std::size_t count,
                                                   std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mutex_);
    arrived_.wait_for(lock, timeout, [&] { return jobs_.size() >= count; });
    return jobs_;
}

// Asks the scheduler for jobs of all users and every state, then sorts by id so the names come in
// creation order; a job without a title gets an empty name.
std::vector<std::string> PrivateCupsd::jobNames() const
{
    cups_job_t* jobs = nullptr;
    int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    std::vector<std::pair<int, std::string>> byId;
    for (int i = 0; i < count; ++i)
        byId.emplace_back(jobs[i].id, jobs[i].title ? jobs[i].title : "");
    cupsFreeJobs(count, jobs);
    std::sort(byId.begin(), byId.end());
    std::vector<std::string> names;
    for (auto& [id, name] : byId)
        names.push_back(name);
    return names;
}

void PrivateCupsd::clearDefault()
{
    // lpadmin cannot unset the default; a scheduler without one is a restart away,
    // so the default moves to a second queue that is then deleted.
    run({"lpadmin", "-p", "Gone", "-E", "-v", "socket://127.0.0.1:9"});
    // Gone takes over as the default, so deleting it leaves no default while the test queue stays.
    run({"lpadmin", "-d", "Gone"});
    run({"lpadmin", "-x", "Gone"});
}

void PrivateCupsd::stopQueue() { run({"cupsdisable", queue_}); }

void PrivateCupsd::rejectJobs() { run({"cupsreject", queue_}); }

void PrivateCupsd::acceptJobs() { run({"cupsaccept", queue_}); }
