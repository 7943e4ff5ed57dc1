// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/Medium.h"

#include <gtest/gtest.h>

// What ZeichneSchaubild gets for a line, a derivative and the first list line
// under "Alle" on each medium.
TEST(Medium, WhatEachMediumDrawsAStepWith)
{
    // The fields give the pen colour, pen width and pixels per unit that the step should get on
    // that medium.
    struct Fall {
        const char* name;
        Medium medium;
        ZeichenSchritt schritt;
        TColor farbe;
        int stiftBreite;
        int proEinheit;
    };
    const TColor hellblau = RGB(117, 207, 255);
    // The first field marks a derivative and the third the first list line; the fourth stays false
    // in every case.
    const ZeichenSchritt linie{false, "x", false, false};
    const ZeichenSchritt ableitung{true, "x", false, false};
    const ZeichenSchritt ersteZeile{false, "x", true, false};
    const ZeichenSchritt ersteAbleitung{true, "x", true, false};
    // On screen a derivative is always red, even as the first line, and only a plain first line is
    // light blue. On paper everything is black at 100 per unit, with derivatives at pen width 1
    // instead of 2.
    const Fall faelle[] = {
        {"screen line, white on black", Medium::Bildschirm, linie, clWhite, 1, 50},
        {"screen derivative", Medium::Bildschirm, ableitung, clRed, 1, 50},
        {"screen first list line", Medium::Bildschirm, ersteZeile, hellblau, 1, 50},
        {"screen first derivative", Medium::Bildschirm, ersteAbleitung, clRed, 1, 50},
        {"copy line, black on white", Medium::Zwischenablage, linie, clBlack, 1, 50},
        {"copy derivative", Medium::Zwischenablage, ableitung, clRed, 1, 50},
        {"copy first list line, not blue", Medium::Zwischenablage, ersteZeile, clBlack, 1, 50},
        {"paper line", Medium::Papier, linie, clBlack, 2, 100},
        {"paper derivative, thinner", Medium::Papier, ableitung, clBlack, 1, 100},
        {"paper first list line", Medium::Papier, ersteZeile, clBlack, 2, 100},
    };
    for (const Fall& f : faelle) {
        // The name in the trace tells which case a failing check belongs to.
        SCOPED_TRACE(f.name);
        const Zeichenmittel mittel = MittelFuer(f.medium, f.schritt);
        EXPECT_EQ(mittel.Farbe, f.farbe);
        EXPECT_EQ(mittel.StiftStil, TPenStyle::psSolid);
        EXPECT_EQ(mittel.StiftBreite, f.stiftBreite);
        EXPECT_EQ(mittel.ProEinheit, f.proEinheit);
    }
}

TEST(Medium, GroundUnderTheLines)
{
    EXPECT_EQ(Grund(Medium::Bildschirm), clBlack);
    EXPECT_EQ(Grund(Medium::Zwischenablage), clWhite);
    // Paper gets no ground colour at all, unlike the screen's black and the copy's white.
    EXPECT_EQ(Grund(Medium::Papier), std::nullopt);
}
