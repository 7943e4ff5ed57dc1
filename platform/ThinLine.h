#pragma once
// A solid line of one pixel written straight into a 32-bit image, with the
// pixels QPainter gives it without transformation, antialiasing or clipping:
// a curve of many short lines costs a few writes per pixel instead of a trip
// through the painter per line.

#include "platform/Canvas.h"

#include <QImage>

#include <cstdint>

// Writes the line from one pixel to another in the colour (0xAARRGGBB) and
// returns true; returns false and writes nothing for a line it cannot
// reproduce: both ends the same pixel, or an end outside the image.
bool WriteThinLine(QImage& image, TPoint from, TPoint to, std::uint32_t colour);
