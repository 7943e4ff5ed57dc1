// SPDX-License-Identifier: GPL-3.0-or-later
// The real program in a Wayland session with Xwayland, as Debian's desktop
// runs it: it goes to X11, and its main window stands at its designed place,
// which weston's window manager takes only when the window is mapped and
// tells the X server only later.
#include "tests/support/Programmpfad.h"
#include "tests/support/Prozesse.h"
#include "tests/support/WarteBis.h"
#include "tests/support/Weston.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Free {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, Free>;

std::string fensterName(xcb_connection_t* c, xcb_window_t w)
{
    const Reply<xcb_get_property_reply_t> name(xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 64), nullptr));
    if (!name)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(name.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(name.get()))};
}

bool sichtbar(xcb_connection_t* c, xcb_window_t w)
{
    const Reply<xcb_get_window_attributes_reply_t> a(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr));
    return a && a->map_state == XCB_MAP_STATE_VIEWABLE;
}

// A shown window of that name, among the root's children and theirs (the
// window manager's frames).
std::optional<xcb_window_t> sichtbaresFenster(xcb_connection_t* c, xcb_window_t w,
                                              const std::string& name, int tiefe = 2)
{
    const Reply<xcb_query_tree_reply_t> baum(
        xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
    if (!baum)
        return std::nullopt;
    const xcb_window_t* kinder = xcb_query_tree_children(baum.get());
    for (int i = 0; i < xcb_query_tree_children_length(baum.get()); ++i) {
        if (fensterName(c, kinder[i]) == name && sichtbar(c, kinder[i]))
            return kinder[i];
        if (tiefe > 1)
            if (const auto f = sichtbaresFenster(c, kinder[i], name, tiefe - 1))
                return f;
    }
    return std::nullopt;
}

struct Punkt {
    int x;
    int y;
};

// Where the window's inside stands on the screen.
Punkt innen(xcb_connection_t* c, xcb_window_t w)
{
    const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const Reply<xcb_translate_coordinates_reply_t> ort(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, wurzel, 0, 0), nullptr));
    return ort ? Punkt{ort->dst_x, ort->dst_y} : Punkt{-1, -1};
}

} // namespace

TEST(WestonSession, TheMainWindowStandsAtItsDesignedPlace)
{
    if (!Weston::installed())
        GTEST_SKIP() << "weston is not installed";
    const Weston weston;
    const fs::path programm = weston.folder() / "programm" / "schaubild";
    fs::create_directories(programm.parent_path());
    fs::copy_file(ProgrammPfad("SCHAUBILD_PROGRAMM"), programm);

    // The session as a desktop gives it; no platform chosen by the user.
    std::vector<std::string> argumente{programm.string()};
    std::vector<std::string> umgebung{"XDG_RUNTIME_DIR=" + weston.runtimeDir().string(),
                                      "WAYLAND_DISPLAY=" + weston.socketName(),
                                      "DISPLAY=" + weston.x11Display(), "XDG_SESSION_TYPE=wayland",
                                      "HOME=" + weston.folder().string()};
    const pid_t pid = starte(argumente, umgebung, weston.folder() / "programm.log");

    xcb_connection_t* c = xcb_connect(weston.x11Display().c_str(), nullptr);
    ASSERT_FALSE(xcb_connection_has_error(c));
    const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    std::optional<xcb_window_t> eingabe;
    WarteBis([&] { return (eingabe = sichtbaresFenster(c, wurzel, "Eingabe")).has_value(); });
    ASSERT_TRUE(eingabe) << "the main window is an X window on Xwayland";
    // The frame's top left corner at (318, 163): the inside just right of
    // its border and below its title bar. Until weston has told the X server
    // where it placed the window, the frame stands in the screen's corner
    // there, the inside at (38, 59).
    const auto amPlatz = [](Punkt p) {
        return p.x >= 318 && p.x < 318 + 20 && p.y >= 163 && p.y < 163 + 40;
    };
    Punkt ort{};
    WarteBis([&] { return amPlatz(ort = innen(c, *eingabe)); });
    xcb_disconnect(c);
    beende(pid);
    EXPECT_TRUE(amPlatz(ort)) << "inside at " << ort.x << ", " << ort.y;
}
