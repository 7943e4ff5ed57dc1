// SPDX-License-Identifier: GPL-3.0-or-later
#include "raster/ThinLine.h"

#include <cstdlib>
#include <utility>

namespace {

// Positions in 1/64 pixel, steps in 1/65536 pixel, as Qt's aliased stroker
// has them; the step truncates toward zero.
int step(int along, int across) { return int((std::int64_t(across) << 16) / along); }

} // namespace

ImagePixels::ImagePixels(QImage& image) :
    bits(reinterpret_cast<std::uint32_t*>(image.bits())), stride(image.bytesPerLine() / 4),
    width(image.width()), height(image.height())
{
}

bool writeThinLine(const ImagePixels& image, TPoint from, TPoint to, std::uint32_t colour)
{
    const int width = image.width;
    const int height = image.height;
    const auto inside = [&](TPoint p) {
        return p.X >= 0 && p.X <= width && p.Y >= 0 && p.Y <= height;
    };
    // Beyond 32767 pixels the stroker's 16.16 positions overflow.
    if (from == to || !inside(from) || !inside(to) || width > 32767 || height > 32767)
        return false;

    std::uint32_t* const pixels = image.bits;
    const qsizetype stride = image.stride;
    // The stroker walks the longer axis from the smaller end and leaves out
    // the last pixel, whichever way the line runs; the other axis starts half
    // a step further on a rising slope.
    if (std::abs(to.X - from.X) < std::abs(to.Y - from.Y)) {
        if (from.Y > to.Y)
            std::swap(from, to);
        const int xinc = step((to.Y - from.Y) * 64, (to.X - from.X) * 64);
        int x = (from.X << 16) + (xinc > 0 ? xinc >> 1 : 0);
        for (int y = from.Y; y < to.Y; ++y, x += xinc) {
            const int column = x >> 16;
            if (column < width && y < height)
                pixels[y * stride + column] = colour;
        }
    } else {
        if (from.X > to.X)
            std::swap(from, to);
        const int yinc = step((to.X - from.X) * 64, (to.Y - from.Y) * 64);
        int y = (from.Y << 16) + (yinc > 0 ? yinc >> 1 : 0);
        for (int x = from.X; x < to.X; ++x, y += yinc) {
            const int row = y >> 16;
            if (x < width && row < height)
                pixels[row * stride + x] = colour;
        }
    }
    return true;
}
