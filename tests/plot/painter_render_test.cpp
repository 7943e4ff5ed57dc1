// SPDX-License-Identifier: GPL-3.0-or-later
// The plot routine through the real painter backend, checked by pixels.
#include "Bildschirm.h"
#include "contracts/Feldtexte.h"

#include <gtest/gtest.h>

namespace {

const QRgb kSchwarz = qRgb(0, 0, 0);
const QRgb kWeiss = qRgb(255, 255, 255);
const QRgb kGrau = qRgb(133, 133, 133);

} // namespace

TEST(PainterRender, ScreenDrawingOfACubic)
{
    Feldtexte felder;
    const QImage bild = Bildschirmzeichnung({"1/3*x^3-3*x"}, felder);

    // The y-axis is a solid grey column; the dotted grid beside it has gaps.
    int achse = 0;
    int gitter = 0;
    for (int y = 90; y < 120; ++y) {
        achse += bild.pixel(512, y) == kGrau;
        gitter += bild.pixel(448, y) == kGrau;
    }
    EXPECT_EQ(achse, 30);
    EXPECT_GT(gitter, 5);
    EXPECT_LT(gitter, 25);
    for (int x = 200; x < 230; ++x)
        EXPECT_EQ(bild.pixel(x, 384), kGrau) << x; // the x-axis, left of the curve

    EXPECT_EQ(bild.pixel(608, 600), kWeiss); // the curve at x = 1.5, y = -3.375
    EXPECT_EQ(bild.pixel(100, 700), kSchwarz);
    EXPECT_EQ(bild.pixel(900, 50), kSchwarz);

    // The label "1" right of the centre, white on black without a box
    // (below the axis row it starts on).
    int weiss = 0;
    for (int y = 385; y < 400; ++y)
        for (int x = 577; x < 590; ++x) {
            weiss += bild.pixel(x, y) == kWeiss;
            EXPECT_TRUE(bild.pixel(x, y) == kWeiss || bild.pixel(x, y) == kSchwarz)
                << x << "," << y;
        }
    EXPECT_GT(weiss, 3);
}

TEST(PainterRender, CircleLineIsAWhiteDiscWithGreyOutline)
{
    Feldtexte felder;
    const QImage bild = Bildschirmzeichnung({"Kreis 1 2 1/2"}, felder);
    EXPECT_EQ(bild.pixel(576, 256), kWeiss); // centre (1|2)
    EXPECT_EQ(bild.pixel(544, 256), kGrau);  // left edge of the outline
    EXPECT_EQ(bild.pixel(607, 256), kGrau);  // right edge, one short of the corner
    EXPECT_EQ(bild.pixel(608, 256), kSchwarz);
    EXPECT_EQ(bild.pixel(100, 100), kSchwarz); // no grid for a circle line
}
