// SPDX-License-Identifier: GPL-3.0-or-later
// The section between the two corner buttons.
#include "plot/Ausschnitt.h"

#include <gtest/gtest.h>

TEST(AusschnittZwischen, RightAndBottomExclusiveCornersInEitherOrder)
{
    struct Fall {
        int links1, oben1, rechts2, unten2;
        Ausschnitt ausschnitt;
        bool ohneFlaeche;
    };
    const Fall faelle[] = {
        // The designed places: (56, 80) and (640, 480) with a 75 x 25 button.
        {56, 80, 715, 505, {56, 80, 659, 425}, false},
        {0, 0, 1, 1, {0, 0, 1, 1}, false},
        // Second corner left of or above the first: the rectangle marked.
        {700, 80, 100, 505, {100, 80, 600, 425}, false},
        {56, 600, 715, 100, {56, 100, 659, 500}, false},
        {700, 600, 100, 100, {100, 100, 600, 500}, false},
        // No area.
        {300, 80, 300, 505, {300, 80, 0, 425}, true},
        {56, 200, 715, 200, {56, 200, 659, 0}, true},
        // Dragged beyond the screen's edge.
        {-20, -10, 30, 40, {-20, -10, 50, 50}, false},
    };
    for (const auto& f : faelle) {
        const Ausschnitt a = AusschnittZwischen(f.links1, f.oben1, f.rechts2, f.unten2);
        EXPECT_EQ(a, f.ausschnitt)
            << f.links1 << "," << f.oben1 << " " << f.rechts2 << "," << f.unten2;
        EXPECT_EQ(OhneFlaeche(a), f.ohneFlaeche);
    }
}

TEST(InGeraetepixeln, EdgesAtTheFirstDevicePixelOfTheirLogicalOnes)
{
    struct Fall {
        double verhaeltnis;
        Ausschnitt logisch;
        Ausschnitt geraet;
    };
    const Fall faelle[] = {
        {1, {56, 80, 659, 425}, {56, 80, 659, 425}},
        {2, {56, 80, 659, 425}, {112, 160, 1318, 850}},
        // 715 * 1.5 = 1072.5: the device pixel 1072 has its centre in 715; 505 likewise.
        {1.5, {56, 80, 659, 425}, {84, 120, 988, 637}},
        {1.25, {1, 1, 2, 3}, {1, 1, 3, 4}},
        {2, {-20, -10, 50, 50}, {-40, -20, 100, 100}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(InGeraetepixeln(f.logisch, f.verhaeltnis), f.geraet) << f.verhaeltnis;
}
