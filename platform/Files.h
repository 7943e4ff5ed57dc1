#pragma once
// Whole files as bytes, without Qt: reading a regular file, and replacing a
// file as a whole or not at all. Paths are bytes as the file system holds them.

#include <string>

enum class FileStatus {
    Ok,
    Missing,    // nothing at the path
    NotRegular, // a folder, a FIFO, a device
    Unreadable, // there, but opening or reading failed
};

struct FileContent {
    FileStatus status = FileStatus::Missing;
    std::string bytes;
};

FileContent readFile(const std::string& path);

// Writes the bytes to a temporary file beside the path, puts them on disk and
// renames it over the path. On failure the old file stays whole, nothing is
// left behind, and the result is false.
bool writeFileAtomically(const std::string& path, const std::string& bytes);
