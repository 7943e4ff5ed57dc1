// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Solid lines written straight into an image at a whole pixel ratio, with the
// pixels the painter gives them. The painter draws a line once per width,
// direction and length on a small image; wherever the line comes again its
// pixels are those, moved by whole device pixels, as a move by whole logical
// pixels is at a whole ratio. A curve of many short lines then costs a few
// writes per line instead of Qt's wide-line stroker.

#include "platform/Canvas.h"
#include "raster/ThinLine.h"

#include <QRect>
#include <QTransform>

#include <cstdint>
#include <unordered_map>
#include <vector>

class QImage;
class QPainter;

class LineShapes {
public:
    // Whether lines the painter draws on the image can be written: a whole
    // ratio, a painter only moved (not scaled), unclipped, aliased and opaque
    // on 32-bit pixels.
    static bool writable(const QPainter& painter, const QImage& image);

    // Forgets the shapes when the painter's ratio or transform is not theirs.
    void use(const QPainter& painter);

    // Writes the solid line of the pen width from one logical pixel to another
    // in the colour (0xAARRGGBB) and returns true; returns false and writes
    // nothing for an end outside the image. Writable must hold for the painter
    // given to Use. Where given, box gets the device pixels around all written.
    bool write(const ImagePixels& image, TPoint from, TPoint to, int width, std::uint32_t colour,
               QRect* box = nullptr);

private:
    // Pixels in one device row, from the line's start at its device pixel.
    struct Run {
        int row;
        int column;
        int length;
    };
    struct Shape {
        std::vector<Run> runs;
        int top, bottom, left, right; // reach around the start, in device pixels
    };
    struct Key {
        int dx, dy, width;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const
        {
            return std::size_t(std::uint32_t(k.dx)) * 0x9E3779B1u ^
                std::size_t(std::uint32_t(k.dy)) * 0x85EBCA77u ^ std::size_t(k.width);
        }
    };
    const Shape& shape(const Key& key);

    int ratio_ = 0;
    QTransform transform_;
    std::unordered_map<Key, Shape, KeyHash> shapes_;
    // Runs of all shapes, which start anew past a few tens of megabytes.
    std::size_t runs_ = 0;
    static constexpr std::size_t kMostRuns = std::size_t(1) << 22;
};
