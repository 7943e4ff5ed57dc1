// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A private X server with a window manager, for tests that need real X: Xvfb on
// a display number it finds free itself, and openbox on it. Both run from a
// folder of their own; the destructor stops them by PID and removes the folder.

#include <filesystem>
#include <string>
#include <sys/types.h>

class XServer {
public:
    // Starts both and waits until the server answers and the window manager
    // handles requests. Throws std::runtime_error when either fails.
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // The value for DISPLAY, for example ":231".
    const std::string& display() const { return display_; }
    const std::filesystem::path& folder() const { return folder_; }
    pid_t serverPid() const { return server_; }
    pid_t windowManagerPid() const { return windowManager_; }

private:
    void startServer();
    void startWindowManager();
    void stop();

    std::filesystem::path folder_;
    std::string display_;
    pid_t server_ = -1;
    pid_t windowManager_ = -1;
};
