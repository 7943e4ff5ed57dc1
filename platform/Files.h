// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole files as bytes, without Qt: reading a regular file, and replacing a
// file as a whole or not at all. Paths are bytes as the file system holds them.

#include <cstddef>
#include <string>

enum class FileStatus {
    Ok,
    Missing,    // nothing at the path
    NotRegular, // a folder, a FIFO, a device
    Unreadable, // there, but opening or reading failed
    TooLarge,   // more bytes than the reader takes; not read
};

struct FileContent {
    FileStatus status = FileStatus::Missing;
    std::string bytes;
};

// The program reads lists of terms and such: far less than this.
inline constexpr std::size_t readLimit = 64 * 1024 * 1024;

// Never blocks on a FIFO or a device: only regular files are opened. A file
// of more than maxBytes is TooLarge, told by its size before reading, or
// after maxBytes + 1 bytes when it grows or tells no size (as in /proc).
FileContent readFile(const std::string& path, std::size_t maxBytes = readLimit);

// Writes the bytes to a temporary file "path.XXXXXX" beside the path, puts
// them on disk and renames it over the path. A new file gets the permissions
// the umask allows, a replaced one keeps its own; a file that is not regular
// or that we may not write is not replaced. A symbolic link is followed to
// its file, which is replaced; a dangling one is an error, and so is another
// user's link in a sticky folder that all may write, such as /tmp (EACCES,
// see refusedLink). On failure the old file stays whole, nothing is left
// behind, the result is false and errno says why.
bool writeFileAtomically(const std::string& path, const std::string& bytes);

// The link on the path that writeFileAtomically does not follow because
// another user planted it where all may write; empty when there is none.
std::string refusedLink(const std::string& path);

// Removes the temporary files that writeFileAtomically leaves for the path
// when the process is killed while it writes: regular files of ours named
// "path.XXXXXX", untouched for a minute (younger ones may belong to another
// run that is writing right now).
void removeStaleTemporaries(const std::string& path);
