// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/Koordinaten.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

// Exact halves go to the even neighbour in both signs, so 2.5 and -2.5 give 2 and -2, while
// anything past the half goes away from zero; 2147483647.4 still rounds to INT_MAX without
// overflowing.
TEST(Round, GoesToTheNearestIntegerAndHalvesToEven)
{
    const struct {
        Extended wert;
        int erwartet;
    } faelle[] = {
        {0.5L, 0},
        {1.5L, 2},
        {2.5L, 2},
        {-0.5L, 0},
        {-1.5L, -2},
        {-2.5L, -2},
        {0.49999L, 0},
        {2.6L, 3},
        {-2.6L, -3},
        {357.12L, 357},
        {2147483647.4L, INT_MAX},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Round(f.wert), f.erwartet) << double(f.wert);
}

// The grid runs from -8 to 8 across and 6 down to -6, so a column is size/2 plus gitter times
// size/16, and a row is size/2 minus gitter times size/12.
TEST(PixelMapping, MapsTheGridOntoTheFrame)
{
    // W = 1024, H = 768: one square is 64 pixels each way.
    const struct {
        int groesse;
        Extended gitter;
        int pixel;
    } spalten[] =
        {
            {1024, -8, 0},
            {1024, 0, 512},
            {1024, 6, 896},
            {1024, -2.42L, 357},
            // 632/16 = 39.5 pixels per square: halves go to the even pixel.
            {632, -7, 40},
            {632, -5, 118},
        },
      zeilen[] = {
          {768, 6, 0},
          {768, -6, 768},
          {768, 0, 384},
          {768, 5.8564L, 9},
          {351, 5, 29},
          {351, -1, 205},
          // 18/12 = 1.5 pixels per square.
          {18, 1, 8},
          {18, -1, 10},
      };
    // For example, 1024 and -2.42 give 512 - 2.42 * 64 = 357.12, which rounds to 357; 632 and -7
    // give 316 - 276.5 = 39.5, which goes to the even 40.
    for (const auto& f : spalten)
        EXPECT_EQ(PixelX(f.groesse, f.gitter), f.pixel) << f.groesse << " " << double(f.gitter);
    // Rows grow downwards: 351 and -1 give 175.5 + 29.25 = 204.75, so 205, and 18 and 1 give 9 -
    // 1.5 = 7.5, which goes to the even 8.
    for (const auto& f : zeilen)
        EXPECT_EQ(PixelY(f.groesse, f.gitter), f.pixel) << f.groesse << " " << double(f.gitter);
}

// The result is checked after the offset is added, so an in-range pixel can still be refused when
// the offset pushes the sum past INT_MAX.
TEST(PixelMapping, CheckedVariantsRefuseWhatLeavesThe32BitRange)
{
    const Extended inf = std::numeric_limits<Extended>::infinity();
    const Extended nan = std::numeric_limits<Extended>::quiet_NaN();
    EXPECT_EQ(PixelXGeprueft(1024, 8, 0), 1024);
    EXPECT_EQ(PixelXGeprueft(1024, -8, 80), 80);
    EXPECT_EQ(PixelXGeprueft(1024, 2.5L / 64, 1), 515); // 514.5 to even, then the offset
    EXPECT_EQ(PixelXGeprueft(1024, 1e10L, 0), std::nullopt);
    // 1024 + INT_MAX overflows and is refused, while 0 + INT_MIN on the next line is accepted
    // unchanged.
    EXPECT_EQ(PixelXGeprueft(1024, 8, INT_MAX), std::nullopt);
    EXPECT_EQ(PixelXGeprueft(1024, -8, INT_MIN), INT_MIN);
    EXPECT_EQ(PixelXGeprueft(1024, nan, 0), std::nullopt);
    EXPECT_EQ(PixelXGeprueft(1024, inf, 0), std::nullopt);

    EXPECT_EQ(PixelYGeprueft(768, 6), 0);
    // 384 + 512 * 64 = 33152, far off the image but inside the 32-bit range.
    EXPECT_EQ(PixelYGeprueft(768, -512), 33152);
    // 384 + 3.4e7 * 64 is about 2.18e9, just above INT_MAX.
    EXPECT_EQ(PixelYGeprueft(768, -3.4e7L), std::nullopt);
    EXPECT_EQ(PixelYGeprueft(768, 1e30L), std::nullopt);
    EXPECT_EQ(PixelYGeprueft(768, -inf), std::nullopt);
    EXPECT_EQ(PixelYGeprueft(768, nan), std::nullopt);
}
