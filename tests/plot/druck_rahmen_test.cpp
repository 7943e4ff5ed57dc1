// SPDX-License-Identifier: GPL-3.0-or-later
// The frame on a printed page.
#include "plot/DruckRahmen.h"

#include <gtest/gtest.h>

TEST(RahmenAufSeite, TenthFromTheLeftAndFixedSharesOfThePage)
{
    struct Fall {
        int breite;
        int hoehe;
        DruckRahmen rahmen;
    };
    const Fall faelle[] = {
        {4800, 6800, {480, 2985, 3792}}, // 2984.52 rounds up
        {767, 1097, {77, 481, 606}},     // A4 at 96 dpi
        {4792, 6851, {479, 3007, 3786}}, // A4 at 600 dpi
        {0, 0, {0, 0, 0}},
        // Exact halves go to the even neighbour.
        {25, 5000, {2, 2194, 20}},  // 2.5, 2194.5, 19.75
        {35, 15000, {4, 6584, 28}}, // 3.5, 6583.5, 27.65
        {50, 1, {5, 0, 40}},        // 39.5
        {150, 3, {15, 1, 118}},     // 118.5, 1.3167
    };
    for (const auto& f : faelle)
        EXPECT_EQ(RahmenAufSeite(f.breite, f.hoehe), f.rahmen) << f.breite << " x " << f.hoehe;
}
