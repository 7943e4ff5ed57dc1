// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LocalSockets.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

bool addressOf(const std::string& path, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    // sun_path must also hold the terminating zero, so a path of sizeof sun_path bytes or more is
    // refused; the memcpy copies that zero too.
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

} // namespace

int tryLockFile(const std::string& path, bool& heldByOther)
{
    heldByOther = false;
    // Closing the returned descriptor, or the process ending, releases the lock.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Only EWOULDBLOCK means another holder; any other flock failure reports not held.
        heldByOther = errno == EWOULDBLOCK;
        ::close(fd);
        return -1;
    }
    return fd;
}

int listenAt(const std::string& path)
{
    sockaddr_un address;
    if (!addressOf(path, address))
        return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    ::unlink(path.c_str());
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 8) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

Knock knockAt(const std::string& path, std::chrono::milliseconds wait)
{
    sockaddr_un address;
    if (!addressOf(path, address))
        return Knock::NoOne;
    // Non-blocking: a full queue of a stopped listener fails at once.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return Knock::NoOne;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // EAGAIN from a non-blocking connect means the listener's queue is full: someone listens
        // but cannot take the knock now.
        const bool full = errno == EAGAIN;
        ::close(fd);
        return full ? Knock::Silent : Knock::NoOne;
    }
    pollfd answer{fd, POLLIN, 0};
    int ready;
    // poll is restarted after a signal interrupts it.
    while ((ready = ::poll(&answer, 1, int(wait.count()))) < 0 && errno == EINTR) {
    }
    char byte = 0;
    // Readiness may also be a hang-up, so only a received byte counts as an answer.
    const bool answered = ready > 0 && ::recv(fd, &byte, 1, MSG_DONTWAIT) == 1;
    ::close(fd);
    return answered ? Knock::Answered : Knock::Silent;
}

bool answerKnocks(int listening)
{
    bool knocked = false;
    // The listening socket is non-blocking, so accept4 fails once the queue is empty, which ends
    // the loop.
    for (int fd; (fd = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        // MSG_NOSIGNAL keeps a knocker that already hung up from raising SIGPIPE; the knock counts
        // whether or not the byte goes out.
        [[maybe_unused]] const ssize_t sent = ::send(fd, "!", 1, MSG_DONTWAIT | MSG_NOSIGNAL);
        ::close(fd);
        knocked = true;
    }
    return knocked;
}
