// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A private Wayland session without a screen: Debian's weston on its headless
// backend with Xwayland, on a socket name and a runtime folder of its own.
// The destructor stops it by PID and removes the folder.

#include <filesystem>
#include <string>
#include <sys/types.h>

class Weston {
public:
    // Whether weston can be started: an executable of that name on PATH.
    static bool installed();

    // Starts weston and waits until its Xwayland display is announced.
    // Throws std::runtime_error when it does not start.
    Weston();
    ~Weston();
    Weston(const Weston&) = delete;
    Weston& operator=(const Weston&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    // XDG_RUNTIME_DIR of the session; the Wayland socket lies in it.
    std::filesystem::path runtimeDir() const { return folder_ / "laufzeit"; }
    // WAYLAND_DISPLAY and DISPLAY for its clients.
    const std::string& socketName() const { return socket_; }
    const std::string& x11Display() const { return display_; }

private:
    void stop();

    std::filesystem::path folder_;
    std::string socket_;
    std::string display_;
    pid_t weston_ = -1;
};
