// SPDX-License-Identifier: GPL-3.0-or-later
// Filling pixels writes the colour into exactly the pixels asked for, at any
// start and length, through the caches and past them.
#include "raster/FillPixels.h"

#include <vector>

#include <gtest/gtest.h>

TEST(fillPixels, FillsExactlyThePixelsAskedFor)
{
    constexpr std::uint32_t kVorher = 0x12345678;
    constexpr std::uint32_t kFarbe = 0xFF000000;
    // Starts off and on a 32-byte boundary, lengths below, at and past the
    // wide writes, and ends within a wide write.
    const std::size_t starts[] = {0, 1, 3, 7, 8, 13};
    const std::size_t laengen[] = {0, 1, 7, 63, 64, 65, 100, 1023, 4096 + 5};
    for (const bool pastCaches : {false, true}) {
        for (const std::size_t start : starts) {
            for (const std::size_t laenge : laengen) {
                // Room before and after, which must keep its pixels.
                std::vector<std::uint32_t> pixel(start + laenge + 40, kVorher);
                // Aligned on 32 bytes, so that the starts above are the offsets.
                auto* const basis = reinterpret_cast<std::uint32_t*>(
                    (reinterpret_cast<std::uintptr_t>(pixel.data()) + 31) / 32 * 32);
                const std::size_t vorn = std::size_t(basis - pixel.data());
                ASSERT_LT(vorn + start + laenge, pixel.size());
                fillPixels(basis + start, laenge, kFarbe, pastCaches);
                for (std::size_t i = 0; i < pixel.size(); ++i) {
                    const bool innen = i >= vorn + start && i < vorn + start + laenge;
                    ASSERT_EQ(pixel[i], innen ? kFarbe : kVorher)
                        << "start " << start << ", length " << laenge << ", past caches "
                        << pastCaches << ", pixel " << i;
                }
            }
        }
    }
}
