// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which Qt platform the program runs on, from the session's environment.
// Under Wayland a program cannot place its windows, so the designed places,
// the move to the top left corner and "stay on top" need X11, which a Wayland
// session usually offers through Xwayland.

#include <string>

struct SessionEnvironment {
    std::string qtPlatform;     // QT_QPA_PLATFORM
    std::string sessionType;    // XDG_SESSION_TYPE
    std::string waylandDisplay; // WAYLAND_DISPLAY
    std::string x11Display;     // DISPLAY
};

// "xcb" in a Wayland session with an X server beside it, "wayland" in one
// without; empty where Qt's own choice stands: the user chose a platform, or
// the session is not Wayland.
std::string platformFor(const SessionEnvironment& session);

// Sets QT_QPA_PLATFORM to the choice for this process's environment; call
// before the application object exists.
void choosePlatformForSession();
