// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Waiting for the window manager under real X instead of for a fixed time: it
// handles what it is asked in the order the requests come, so once it has
// answered a question asked after them, it has done them too.

#include "Fenster.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>
#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace fensterverwalter {

inline xcb_connection_t* verbindung()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

inline xcb_atom_t atom(const char* name)
{
    auto* antwort = xcb_intern_atom_reply(
        verbindung(),
        xcb_intern_atom(verbindung(), 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = antwort ? antwort->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(antwort);
    return a;
}

inline bool HatEigenschaft(xcb_window_t w, xcb_atom_t eigenschaft)
{
    auto* antwort = xcb_get_property_reply(
        verbindung(), xcb_get_property(verbindung(), 0, w, eigenschaft, XCB_ATOM_ANY, 0, 4),
        nullptr);
    const bool da = antwort && xcb_get_property_value_length(antwort) > 0;
    std::free(antwort);
    return da;
}

} // namespace fensterverwalter

// Returns once the window manager has handled everything the program asked
// of it so far: asked for the frame extents of a window of the test's own
// that is never shown, it writes them there. Twice, so that also what the
// program asked in answer to the window manager's doings in between is done.
inline void FensterverwalterFertig()
{
    using namespace fensterverwalter;
    xcb_connection_t* c = verbindung();
    const xcb_screen_t* bildschirm = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    static const xcb_window_t frager = [&] {
        const xcb_window_t w = xcb_generate_id(c);
        xcb_create_window(c, 0, w, bildschirm->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          bildschirm->root_visual, 0, nullptr);
        return w;
    }();
    static const xcb_atom_t frage = atom("_NET_REQUEST_FRAME_EXTENTS");
    static const xcb_atom_t antwort = atom("_NET_FRAME_EXTENTS");
    for (int runde = 0; runde < 2; ++runde) {
        QCoreApplication::processEvents();
        xcb_delete_property(c, frager, antwort);
        xcb_client_message_event_t nachricht{};
        nachricht.response_type = XCB_CLIENT_MESSAGE;
        nachricht.format = 32;
        nachricht.window = frager;
        nachricht.type = frage;
        xcb_send_event(c, 0, bildschirm->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&nachricht));
        xcb_flush(c);
        if (!QTest::qWaitFor([&] { return HatEigenschaft(frager, antwort); }, Geduld)) {
            ADD_FAILURE() << "the window manager did not answer";
            return;
        }
    }
    QCoreApplication::processEvents();
}
