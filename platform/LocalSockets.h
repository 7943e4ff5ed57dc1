// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Locks that the kernel releases when their process ends, however it ends,
// and local sockets through which one process knocks at another. Paths are
// bytes as the file system holds them.

#include <chrono>
#include <string>

// An exclusive lock on the file (created when missing), taken without
// waiting: the open descriptor, or -1 with heldByOther telling whether
// another process holds it (otherwise the file could not be opened, and errno
// tells why). A symlink at the path is not followed (ELOOP).
int tryLockFile(const std::string& path, bool& heldByOther);

// A listening socket at the path, non-blocking; a socket file left there by
// an ended process is replaced. -1 on failure.
int listenAt(const std::string& path);

enum class Knock {
    Answered, // a process took the knock and answered it
    Silent,   // a process listens there but gave no answer in time
    NoOne,    // nobody listens there
};

// Knocks at the socket at the path and waits up to `wait` for the answer.
// Never blocks longer, also when the listener's queue is full.
Knock knockAt(const std::string& path, std::chrono::milliseconds wait);

// Takes, answers and closes every connection waiting on a listening socket;
// true when there was one.
bool answerKnocks(int listening);
