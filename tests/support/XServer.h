// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A private X server with a window manager, for tests that need real X: Xvfb
// or a real Xorg server with the dummy video driver, on a display number it
// finds free itself, and openbox on it. Both run from a folder of their own;
// the destructor stops them by PID and removes the folder.

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

class XServer {
public:
    // Xvfb has a screen of 1024 x 768, Xorg one of 1280 x 1024; both 24 bits
    // deep, without compositor. Xorg runs as root only.
    enum class Art { Xvfb, XorgDummy };

    // Starts both and waits until the server answers and the window manager
    // handles requests. Throws std::runtime_error when either fails.
    explicit XServer(Art art = Art::Xvfb);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // The value for DISPLAY, for example ":231".
    const std::string& display() const { return display_; }
    const std::filesystem::path& folder() const { return folder_; }
    pid_t serverPid() const { return server_; }
    pid_t windowManagerPid() const { return windowManager_; }

private:
    void startServer(Art art);
    std::vector<std::string> serverCommand(Art art, const std::string& display, int fd) const;
    void startWindowManager();
    void stop();

    std::filesystem::path folder_;
    std::string display_;
    pid_t server_ = -1;
    pid_t windowManager_ = -1;
};
