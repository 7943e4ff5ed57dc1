// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of an X selection (CLIPBOARD or PRIMARY), read on an X connection
// and a thread of its own, so that a large text never stops the event loop:
// Qt reads a selection in one blocking call, 100 MB in seconds. The reading
// ends as soon as the text is known to be larger than the limit; the rest is
// still taken from the owner and thrown away, so that an owner sending in
// pieces (INCR) is not left waiting for good.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

struct SelectionText {
    enum class Status {
        Ok,       // utf8 holds the whole text
        TooLarge, // more than maxBytes bytes of UTF-8
        None,     // no owner, no text, no answer in time, or no X display
    };
    Status status = Status::None;
    std::string utf8;
};

class XSelectionRead {
public:
    // Starts reading the selection ("CLIPBOARD" or "PRIMARY") of the display
    // named in DISPLAY as UTF-8 text.
    XSelectionRead(const char* selection, std::size_t maxBytes);
    ~XSelectionRead();
    XSelectionRead(const XSelectionRead&) = delete;
    XSelectionRead& operator=(const XSelectionRead&) = delete;

    // Empty while the answer is still out.
    std::optional<SelectionText> result() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};
