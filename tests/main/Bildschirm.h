// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the user sees: the screen as the X server holds it, read with one
// GetImage of the root window (what a VNC server sends, and what Xvfb writes
// to its -fbdir file).
//
// Not `xwd -root`: where windows of different colormaps meet, xwd puts the
// picture together from reads of single windows, one read per colormap from
// the lowest window that has it. Qt gives its windows a colormap of their
// own, so a window over the full-screen graph is read from the graph's
// hidden part, which the server returns black.

#include "Fensterverwalter.h"

#include <QImage>
#include <QRect>
#include <QWidget>
#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

// A part of the screen; a null image and a failure when the screen is not
// one of 32-bit pixels with 8 bits for each colour, least significant byte
// first.
inline QImage bildschirm(const QRect& teil)
{
    using fensterverwalter::verbindung;
    xcb_connection_t* c = verbindung();
    const xcb_setup_t* setup = xcb_get_setup(c);
    const xcb_screen_t* schirm = xcb_setup_roots_iterator(setup).data;
    bool bitsPassen = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        bitsPassen =
            bitsPassen || (f.data->depth == schirm->root_depth && f.data->bits_per_pixel == 32);
    if (schirm->root_depth != 24 || !bitsPassen ||
        setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) {
        ADD_FAILURE() << "the screen is not one of 32-bit pixels";
        return {};
    }
    auto* bild = xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, schirm->root, static_cast<int16_t>(teil.x()),
                      static_cast<int16_t>(teil.y()), static_cast<uint16_t>(teil.width()),
                      static_cast<uint16_t>(teil.height()), ~0u),
        nullptr);
    QImage ergebnis;
    if (bild && xcb_get_image_data_length(bild) >= teil.width() * teil.height() * 4) {
        ergebnis = QImage(teil.size(), QImage::Format_RGB32);
        for (int y = 0; y < teil.height(); ++y)
            std::memcpy(ergebnis.scanLine(y), xcb_get_image_data(bild) + y * teil.width() * 4,
                        static_cast<std::size_t>(teil.width()) * 4);
    } else {
        ADD_FAILURE() << "the X server gave no picture of the screen";
    }
    std::free(bild);
    return ergebnis;
}

// The inside of a shown top-level window on the screen, in screen pixels.
inline QRect aufDemBildschirm(const QWidget& fenster)
{
    return QRect(fenster.mapToGlobal(QPoint(0, 0)), fenster.size());
}
