// SPDX-License-Identifier: GPL-3.0-or-later
// The private X server, Xvfb and Xorg with the dummy driver: a display that
// answers, a window manager on it, two servers side by side, and nothing left
// behind.
#include "tests/support/XServer.h"

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>

namespace {

// Holds one xcb connection for its scope; a failed connect still gives an object to test with
// xcb_connection_has_error and to disconnect.
struct Verbindung {
    explicit Verbindung(const std::string& display) : c(xcb_connect(display.c_str(), nullptr)) { }
    ~Verbindung() { xcb_disconnect(c); }
    // The first screen in the server's setup.
    xcb_screen_t* bildschirm() const { return xcb_setup_roots_iterator(xcb_get_setup(c)).data; }
    xcb_connection_t* c;
};

// The window that the window manager names on the root window, or 0.
xcb_window_t fensterManager(const Verbindung& v)
{
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    // With only_if_exists set to 1, the atom comes back as none when nobody has interned the name,
    // that is, when no window manager announced itself; sizeof name - 1 leaves out the terminating
    // NUL.
    auto* atom =
        xcb_intern_atom_reply(v.c, xcb_intern_atom(v.c, 1, sizeof name - 1, name), nullptr);
    xcb_window_t fenster = 0;
    if (atom && atom->atom != XCB_ATOM_NONE) {
        // One 32-bit unit from offset 0 of the root window's WINDOW property: the 4 bytes of a
        // window id.
        auto* wert = xcb_get_property_reply(
            v.c, xcb_get_property(v.c, 0, v.bildschirm()->root, atom->atom, XCB_ATOM_WINDOW, 0, 1),
            nullptr);
        if (wert && xcb_get_property_value_length(wert) == 4)
            fenster = *static_cast<xcb_window_t*>(xcb_get_property_value(wert));
        // xcb replies are malloc'd and belong to the caller; free does nothing on a null reply.
        std::free(wert);
    }
    std::free(atom);
    return fenster;
}

// Only ESRCH means the process is gone; an error such as EPERM means it exists but may not be
// signalled.
bool prozessDa(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

} // namespace

// One kind of server with the screen size it should have.
struct Fall {
    XServer::Art art;
    int breite;
    int hoehe;
};

class JedeArt : public testing::TestWithParam<Fall> { };

INSTANTIATE_TEST_SUITE_P(XServer, JedeArt,
                         testing::Values(Fall{XServer::Art::Xvfb, 1024, 768},
                                         Fall{XServer::Art::XorgDummy, 1280, 1024}));

TEST_P(JedeArt, AnswersWithScreenAndWindowManager)
{
    XServer x(GetParam().art);
    ASSERT_EQ(x.display().substr(0, 1), ":");
    Verbindung v(x.display());
    ASSERT_EQ(xcb_connection_has_error(v.c), 0);
    EXPECT_EQ(v.bildschirm()->width_in_pixels, GetParam().breite);
    EXPECT_EQ(v.bildschirm()->height_in_pixels, GetParam().hoehe);
    EXPECT_EQ(v.bildschirm()->root_depth, 24);
    // Non-zero when a window manager has set its check window on the root.
    EXPECT_NE(fensterManager(v), 0u);
}

TEST(XServer, TwoAtOnceOnDifferentDisplays)
{
    // Both are Xvfb, each finding its own free display number and folder.
    XServer a;
    XServer b;
    EXPECT_NE(a.display(), b.display());
    EXPECT_NE(a.folder(), b.folder());
}

TEST_P(JedeArt, StopsBothAndLeavesNothingBehind)
{
    std::filesystem::path ordner;
    std::string display;
    pid_t server = -1;
    pid_t fensterManager = -1;
    {
        XServer x(GetParam().art);
        ordner = x.folder();
        display = x.display();
        server = x.serverPid();
        fensterManager = x.windowManagerPid();
        ASSERT_TRUE(std::filesystem::is_directory(ordner));
        ASSERT_TRUE(prozessDa(server));
        ASSERT_TRUE(prozessDa(fensterManager));
    }
    EXPECT_FALSE(std::filesystem::exists(ordner));
    EXPECT_FALSE(prozessDa(server));
    EXPECT_FALSE(prozessDa(fensterManager));
    // From ":231" this leaves "231", the number in the server's lock file and socket name.
    const std::string nummer = display.substr(1);
    EXPECT_FALSE(std::filesystem::exists("/tmp/.X" + nummer + "-lock"));
    EXPECT_FALSE(std::filesystem::exists("/tmp/.X11-unix/X" + nummer));
    Verbindung v(display);
    // Connecting to the old display now fails, so the stopped server's socket no longer answers.
    EXPECT_NE(xcb_connection_has_error(v.c), 0);
}
