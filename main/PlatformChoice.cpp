// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/PlatformChoice.h"

#include <cstdlib>

namespace {

std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

std::string platformFor(const SessionEnvironment& session)
{
    // Qt too takes an empty QT_QPA_PLATFORM for unset.
    if (!session.qtPlatform.empty())
        return {};
    if (session.sessionType != "wayland" && session.waylandDisplay.empty())
        return {};
    // Without X, Wayland even where Qt would try X11 (it does so under GNOME).
    return session.x11Display.empty() ? "wayland" : "xcb";
}

void choosePlatformForSession()
{
    const std::string platform = platformFor({
        variable("QT_QPA_PLATFORM"),
        variable("XDG_SESSION_TYPE"),
        variable("WAYLAND_DISPLAY"),
        variable("DISPLAY"),
    });
    if (!platform.empty())
        setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
}
