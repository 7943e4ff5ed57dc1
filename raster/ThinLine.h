// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A solid line of one pixel written straight into a 32-bit image, with the
// pixels QPainter gives it without transformation, antialiasing or clipping:
// a curve of many short lines costs a few writes per pixel instead of a trip
// through the painter per line.

#include "platform/Canvas.h"

#include <QImage>

#include <cstdint>

// The pixels of an image, taken once for the many lines of a drawing.
struct ImagePixels {
    explicit ImagePixels(QImage& image);
    std::uint32_t* bits;
    qsizetype stride; // pixels from one row to the next
    int width;
    int height;
};

// Writes the line from one pixel to another in the colour (0xAARRGGBB) and
// returns true; returns false and writes nothing for a line it cannot
// reproduce: both ends the same pixel, or an end outside the image.
bool writeThinLine(const ImagePixels& image, TPoint from, TPoint to, std::uint32_t colour);
