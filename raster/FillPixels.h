// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Filling many 32-bit pixels with one colour at the speed of memory: the
// background of a drawing is its largest part at high pixel ratios.

#include <algorithm>
#include <cstddef>
#include <cstdint>

// Fills larger than this many pixels go past the caches.
inline constexpr std::size_t kPixelsInCaches = std::size_t(4) << 20;

// Fills of many pixels, in writes as wide as the processor has.
void fillManyPixels(std::uint32_t* pixels, std::size_t count, std::uint32_t colour,
                    bool pastCaches);

// Fills the pixels with the colour (0xAARRGGBB). Past the caches (a whole
// image at the ratio 2) the writes go straight to memory, which spares
// reading every line in first.
inline void fillPixels(std::uint32_t* pixels, std::size_t count, std::uint32_t colour,
                       bool pastCaches)
{
    if (count < 64)
        std::fill_n(pixels, count, colour);
    else
        fillManyPixels(pixels, count, colour, pastCaches);
}
