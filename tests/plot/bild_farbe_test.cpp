// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/BildFarbe.h"

#include "tests/support/RecordingCanvas.h"

#include <gtest/gtest.h>

// Only exact black and white swap, and only for lines that are no derivative; RGB(1,0,0) stays,
// and every derivative turns red whatever its colour.
TEST(BildFarbe, ExchangesBlackAndWhiteAndPaintsDerivativesRed)
{
    constexpr TColor Hellblau = RGB(117, 207, 255);
    struct Case {
        bool ableitung;
        TColor farbe;
        TColor ergebnis;
    };
    const Case cases[] = {
        {false, clBlack, clWhite},   {false, clWhite, clBlack},
        {false, Hellblau, Hellblau}, {false, clRed, clRed},
        {true, clBlack, clRed},      {true, clWhite, clRed},
        {true, Hellblau, clRed},     {false, RGB(1, 0, 0), RGB(1, 0, 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BildFarbe(c.ableitung, c.farbe), c.ergebnis) << c.ableitung << " " << c.farbe;
}

TEST(BildFuellen, FillsWithASolidBrushOutlinedByTheCurrentPen)
{
    RecordingCanvas canvas;
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Pen = {clWhite, TPenStyle::psSolid, 1};
    // Height comes before width: 768, 1024 gives the rectangle from 0,0 to 1024,768.
    BildFuellen(clBlack, 768, 1024, canvas);
    ASSERT_EQ(canvas.operations().size(), 1u);
    const auto& op = canvas.operations()[0];
    EXPECT_EQ(op.kind, RecordingCanvas::Kind::Rectangle);
    EXPECT_EQ(op.a, (TPoint{0, 0}));
    EXPECT_EQ(op.b, (TPoint{1024, 768}));
    EXPECT_EQ(op.brush.Color, clBlack);
    // The brush is set to solid in the fill's colour even though it was bsClear, while the pen
    // stays the white set before.
    EXPECT_EQ(op.brush.Style, TBrushStyle::bsSolid);
    EXPECT_EQ(op.pen.Color, clWhite);
}
