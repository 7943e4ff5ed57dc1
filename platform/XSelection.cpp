// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/XSelection.h"

#include <xcb/xcb.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <poll.h>
#include <thread>

// Shared by the reading thread and the XSelectionRead object; the mutex guards result against
// both.
struct XSelectionRead::State {
    std::mutex mutex;
    std::optional<SelectionText> result;

    // Only the first answer counts: an early TooLarge from the INCR loop stays although read calls
    // answer again with its final text.
    void answer(SelectionText text)
    {
        const std::lock_guard lock(mutex);
        if (!result)
            result = std::move(text);
    }
};

namespace {

// How long an owner may take for each answer, as Qt waits for one.
constexpr auto patience = std::chrono::seconds(5);

// only_if_exists is 0, so an unknown name is created; a failed request gives XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

// The next event of the type that passes `wanted`, or nullptr after the patience.
template <typename Wanted>
xcb_generic_event_t* nextEvent(xcb_connection_t* c, Wanted wanted)
{
    // The deadline is set on each call, so every piece of an INCR transfer gets the full patience,
    // not a share of one total.
    const auto end = std::chrono::steady_clock::now() + patience;
    for (;;) {
        // Queued events are drained first; each one not wanted is freed and dropped.
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            if (wanted(e))
                return e;
            std::free(e);
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(c))
            return nullptr;
        // poll waits until the X socket has data or the time left is up; its result is not needed,
        // since the loop checks the clock again.
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        ::poll(&fd, 1, int(left.count()));
    }
}

// The property's whole value, deleted once read: its type and bytes.
struct Value {
    xcb_atom_t type = XCB_ATOM_NONE;
    std::string bytes;
    bool ok = false;
};

Value takeProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property)
{
    Value v;
    // delete is 1, so the server removes the property once read, which in INCR tells the owner to
    // send the next piece; a length of UINT32_MAX / 4 four-byte units asks for the whole value.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, UINT32_MAX / 4),
        nullptr);
    if (reply == nullptr)
        return v;
    v.ok = true;
    v.type = reply->type;
    // The value length counts items of the property's format, so 10 items of format 32 are 40
    // bytes.
    v.bytes.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                   std::size_t(xcb_get_property_value_length(reply)) * (reply->format / 8));
    std::free(reply);
    return v;
}

void read(XSelectionRead::State& state, const std::string& selectionName, std::size_t maxBytes)
{
    // A connection of its own to the display in DISPLAY, so waiting here never blocks the
    // connection of the GUI.
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        state.answer({});
        return;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    // A 1×1 input-only window as the requestor; property-change events on it are what announce the
    // INCR pieces.
    const xcb_window_t window = xcb_generate_id(c);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    const xcb_atom_t selection = atom(c, selectionName.c_str());
    const xcb_atom_t utf8 = atom(c, "UTF8_STRING");
    const xcb_atom_t incr = atom(c, "INCR");
    const xcb_atom_t property = atom(c, "SCHAUBILD_SELECTION");
    xcb_convert_selection(c, window, selection, utf8, property, XCB_CURRENT_TIME);
    xcb_flush(c);

    SelectionText text;
    // Masking with 0x7f clears the bit of an event sent by another client, as the owner sends
    // SelectionNotify.
    xcb_generic_event_t* notify = nextEvent(c, [](xcb_generic_event_t* e) {
        return (e->response_type & 0x7f) == XCB_SELECTION_NOTIFY;
    });
    // A property of NONE in the notify means the owner refused the conversion; no notify in time
    // counts the same.
    const bool given =
        notify && reinterpret_cast<xcb_selection_notify_event_t*>(notify)->property != XCB_NONE;
    std::free(notify);
    const Value first = given ? takeProperty(c, window, property) : Value{};
    if (first.ok && first.type == incr) {
        // The owner's lower bound of the size may tell at once; the pieces
        // follow each deletion of the property, the last one empty.
        std::uint32_t atLeast = 0;
        // The INCR value is the owner's lower bound of the size as a 32-bit number; with fewer
        // than 4 bytes it stays 0 and never exceeds maxBytes.
        if (first.bytes.size() >= sizeof atLeast)
            std::memcpy(&atLeast, first.bytes.data(), sizeof atLeast);
        text.status =
            atLeast > maxBytes ? SelectionText::Status::TooLarge : SelectionText::Status::Ok;
        // The caller learns TooLarge at once, while the loop below still takes every piece.
        if (text.status == SelectionText::Status::TooLarge)
            state.answer(text);
        for (;;) {
            // Only a new value of the property announces a piece; the deletions caused by taking
            // it are skipped.
            xcb_generic_event_t* neu = nextEvent(c, [&](xcb_generic_event_t* e) {
                const auto* p = reinterpret_cast<xcb_property_notify_event_t*>(e);
                return (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && p->atom == property &&
                    p->state == XCB_PROPERTY_NEW_VALUE;
            });
            const bool arrived = neu != nullptr;
            std::free(neu);
            const Value piece = arrived ? takeProperty(c, window, property) : Value{};
            // A piece not arriving in time or not readable resets the text to status None; an
            // early TooLarge already answered stays.
            if (!piece.ok) {
                text = {};
                break;
            }
            if (piece.bytes.empty())
                break;
            // With maxBytes 100, 60 bytes held and a piece of 50, 110 exceeds the limit: TooLarge
            // is answered, the text emptied, and later pieces are taken and dropped.
            if (text.status == SelectionText::Status::Ok &&
                text.utf8.size() + piece.bytes.size() > maxBytes) {
                text = {SelectionText::Status::TooLarge, {}};
                state.answer(text);
            }
            if (text.status == SelectionText::Status::Ok)
                text.utf8 += piece.bytes;
        }
    } else if (first.ok && first.type == utf8) {
        // A value of any type but INCR and UTF8_STRING leaves the status None.
        text.status = first.bytes.size() > maxBytes ? SelectionText::Status::TooLarge
                                                    : SelectionText::Status::Ok;
        if (text.status == SelectionText::Status::Ok)
            text.utf8 = first.bytes;
    }
    xcb_destroy_window(c, window);
    xcb_disconnect(c);
    state.answer(std::move(text));
}

} // namespace

XSelectionRead::XSelectionRead(const char* selection, std::size_t maxBytes) :
    state_(std::make_shared<State>())
{
    // The thread holds the state: it may finish taking an owner's pieces
    // after the answer was given and this reading forgotten.
    std::thread([state = state_, name = std::string(selection), maxBytes] {
        read(*state, name, maxBytes);
    }).detach();
}

XSelectionRead::~XSelectionRead() = default;

std::optional<SelectionText> XSelectionRead::result() const
{
    // Returns a copy made under the lock; empty until read has called answer.
    const std::lock_guard lock(state_->mutex);
    return state_->result;
}
