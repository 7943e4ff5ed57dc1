// SPDX-License-Identifier: GPL-3.0-or-later
// The platform chosen for each kind of session.
#include "main/PlatformChoice.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// One row of the table: a label for failure output, the session as platformFor sees it, and the
// platform it should pick.
struct Case {
    const char* what;
    SessionEnvironment session;
    const char* platform; // "" leaves the choice to Qt
};

// The rows show the rule. Any platform the user set yields "". Otherwise it is xcb when an X
// display exists beside a Wayland session type or WAYLAND_DISPLAY, wayland when there are Wayland
// signs but no X display, and "" when there is no Wayland sign at all.
const Case cases[] = {
    {"GNOME on Wayland with Xwayland", {"", "wayland", "wayland-0", ":0"}, "xcb"},
    {"Wayland session, WAYLAND_DISPLAY not exported", {"", "wayland", "", ":1"}, "xcb"},
    {"compositor started by hand, no session type", {"", "", "wayland-1", ":2"}, "xcb"},
    {"Wayland without Xwayland", {"", "wayland", "wayland-0", ""}, "wayland"},
    {"compositor without Xwayland, no session type", {"", "tty", "wayland-1", ""}, "wayland"},
    {"user chose Wayland", {"wayland", "wayland", "wayland-0", ":0"}, ""},
    {"user chose X11 without Wayland", {"xcb", "x11", "", ":0"}, ""},
    {"user chose offscreen in a Wayland session", {"offscreen", "wayland", "wayland-0", ""}, ""},
    {"X11 session", {"", "x11", "", ":0"}, ""},
    {"no session type, X only", {"", "", "", ":0"}, ""},
    {"no display at all", {"", "tty", "", ""}, ""},
};

TEST(PlatformChoice, FollowsTheSession)
{
    for (const Case& c : cases)
        EXPECT_EQ(platformFor(c.session), c.platform) << c.what;
}

// The environment as the program finds it, and what it leaves for Qt.
TEST(PlatformChoice, SetsQtsVariableOnlyWhenItChooses)
{
    // A null pointer unsets the variable; an empty QT_QPA_PLATFORM counts as no choice and still
    // gets xcb.
    const struct {
        const char* qtPlatform;
        const char* display;
        const char* expected;
    } runs[] = {
        {nullptr, ":5", "xcb"},
        {nullptr, nullptr, "wayland"},
        {"", ":5", "xcb"},
        {"wayland", ":5", "wayland"},
    };
    for (const auto& run : runs) {
        // Every run sets the variables afresh, since choosePlatformForSession may have written
        // QT_QPA_PLATFORM in the run before.
        setenv("XDG_SESSION_TYPE", "wayland", 1);
        setenv("WAYLAND_DISPLAY", "wayland-9", 1);
        if (run.qtPlatform)
            setenv("QT_QPA_PLATFORM", run.qtPlatform, 1);
        else
            unsetenv("QT_QPA_PLATFORM");
        if (run.display)
            setenv("DISPLAY", run.display, 1);
        else
            unsetenv("DISPLAY");
        choosePlatformForSession();
        const char* chosen = std::getenv("QT_QPA_PLATFORM");
        // An unset result is printed as the text "(unset)", so a missing variable shows plainly in
        // the failure message.
        EXPECT_STREQ(chosen ? chosen : "(unset)", run.expected)
            << "QT_QPA_PLATFORM=" << (run.qtPlatform ? run.qtPlatform : "(unset)")
            << " DISPLAY=" << (run.display ? run.display : "(unset)");
    }
}

} // namespace
