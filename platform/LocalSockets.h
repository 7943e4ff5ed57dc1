#pragma once
// Locks that the kernel releases when their process ends, however it ends,
// and local sockets through which one process knocks at another. Paths are
// bytes as the file system holds them.

#include <string>

// An exclusive lock on the file (created when missing), taken without
// waiting: the open descriptor, or -1 with heldByOther telling whether
// another process holds it (otherwise the file could not be opened).
int tryLockFile(const std::string& path, bool& heldByOther);

// A listening socket at the path, non-blocking; a socket file left there by
// an ended process is replaced. -1 on failure.
int listenAt(const std::string& path);

// Connects to the socket at the path and closes again: true when a process
// listens there.
bool knockAt(const std::string& path);

// Takes and closes every connection waiting on a listening socket; true when
// there was one.
bool answerKnocks(int listening);
