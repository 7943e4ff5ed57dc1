// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the schaubild-export program as a user would: in a folder of its own,
// without a display, with what it prints on standard output and standard
// error and its exit status kept.

#include "tests/support/FileBytes.h"

#include <functional>
#include <string>
#include <sys/resource.h>
#include <vector>

// Where standard output goes besides a file that is kept.
enum class StandardOutput {
    Kept,
    ReaderGone, // a pipe whose reader has ended, as in "| true"
    DiskFull,   // /dev/full
};

struct RunSettings {
    // The working folder; relative paths in the arguments start here.
    std::string folder = {};
    // Added to the environment after DISPLAY, WAYLAND_DISPLAY and
    // QT_QPA_PLATFORM are taken out, as "NAME=value".
    std::vector<std::string> environment = {};
    std::string standardInput = {};
    // When set, standard input is a pipe instead, and this writes into its
    // end from a thread of its own while the program runs; the pipe closes
    // when it returns.
    std::function<void(int fd)> writeStandardInput = {};
    StandardOutput standardOutput = StandardOutput::Kept;
    // RLIM_INFINITY: no limit on the size of the files written.
    rlim_t fileSizeLimit = RLIM_INFINITY;
    // Runs as the user nobody when the test runs as root, so that permission
    // bits hold for it.
    bool unprivileged = false;
};

struct RunOutcome {
    // The exit status; -1 when the program ended by a signal.
    int status = -1;
    std::string standardOutput;
    std::string standardError;
};

RunOutcome runExport(const std::vector<std::string>& arguments, const RunSettings& settings);

// A fresh folder under the temporary folder, that others may enter; removed
// with everything in it when the object goes.
class TestFolder {
public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};
