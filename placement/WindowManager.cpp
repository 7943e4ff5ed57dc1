// SPDX-License-Identifier: GPL-3.0-or-later
#include "placement/WindowManager.h"

#include <QGuiApplication>
#include <QWidget>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace {

// Lets a unique_ptr release the replies that xcb allocates with malloc, so each early return below
// frees them.
struct Free {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, Free>;

xcb_connection_t* connection()
{
    // Null when the application does not run on X11, as under a Wayland platform; each caller
    // below then returns early or falls back to Qt's own state.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The X window of a top-level widget that has one.
xcb_window_t xWindow(const QWidget& window)
{
    // Zero until Qt has created the native window; callers treat zero as having no X window to ask
    // about.
    return window.internalWinId() ? static_cast<xcb_window_t>(window.internalWinId()) : 0;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    // With only_if_exists 0 the server creates the atom if it is missing; without a reply the
    // result is XCB_ATOM_NONE.
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Managed: WM_STATE is there and not WithdrawnState (0).
bool managed(xcb_connection_t* c, xcb_window_t w)
{
    // Interned once per run, on the connection of the first call.
    static const xcb_atom_t wmState = atom(c, "WM_STATE");
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, wmState, wmState, 0, 1), nullptr));
    // Fewer than four bytes means the property is missing or empty, which counts as not managed; a
    // first value of 1 (NormalState) gives true, 0 gives false.
    if (!reply || xcb_get_property_value_length(reply.get()) < 4)
        return false;
    return *static_cast<const uint32_t*>(xcb_get_property_value(reply.get())) != 0;
}

// The property as text, empty where it is missing.
std::string textProperty(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property)
{
    // Asks for at most 64 32-bit units, so up to 256 bytes of the text.
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, property, XCB_ATOM_ANY, 0, 64), nullptr));
    if (!reply)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
}

bool viewable(xcb_connection_t* c, xcb_window_t w)
{
    const Reply<xcb_get_window_attributes_reply_t> reply(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr));
    // Viewable means the window and all its ancestors are mapped, so a window whose frame is still
    // unmapped reads as not viewable.
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

void waitFor(const std::function<bool()>& done)
{
    // Polls each millisecond for at most one second, blocking the calling thread; it returns
    // either way, so callers cannot tell whether the state was reached.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (!done() && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

} // namespace

void waitUntilWithdrawn(const QWidget& window)
{
    xcb_connection_t* c = connection();
    const xcb_window_t w = xWindow(window);
    if (c && w)
        waitFor([&] { return !managed(c, w); });
}

void waitUntilViewable(const QWidget& window)
{
    xcb_connection_t* c = connection();
    const xcb_window_t w = xWindow(window);
    if (c && w)
        waitFor([&] { return viewable(c, w); });
}

bool isViewable(const QWidget& window)
{
    xcb_connection_t* c = connection();
    const xcb_window_t w = xWindow(window);
    if (!c || !w)
        return window.isVisible();
    return viewable(c, w);
}

bool isWestonWindowManager()
{
    xcb_connection_t* c = connection();
    if (!c)
        return false;
    // The window manager names itself on the window that the root's
    // _NET_SUPPORTING_WM_CHECK points to.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) < 4)
        return false;
    // The first 32-bit value is the id of the window that carries the manager's name.
    const auto wm = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    return textProperty(c, wm, atom(c, "_NET_WM_NAME")) == "Weston WM";
}

bool frameLeftOrigin(const QWidget& window)
{
    xcb_connection_t* c = connection();
    const xcb_window_t w = xWindow(window);
    if (!c || !w)
        return false;
    const Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
    // A window whose parent is the root has not been reparented into a frame, so there is no frame
    // to ask about.
    if (!tree || tree->parent == tree->root)
        return false;
    const Reply<xcb_get_geometry_reply_t> frame(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, tree->parent), nullptr));
    // True once the frame has left (0,0), where weston's frames start out; tellXServer in the
    // placement code stops its resizing then.
    return frame && (frame->x != 0 || frame->y != 0);
}
