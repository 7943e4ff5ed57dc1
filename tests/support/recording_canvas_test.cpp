// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/RecordingCanvas.h"

#include <gtest/gtest.h>

using Kind = RecordingCanvas::Kind;

TEST(RecordingCanvas, KeepsEveryOperationWithItsState)
{
    RecordingCanvas canvas;
    canvas.Pen.Color = clSilver;
    canvas.Pen.Style = TPenStyle::psDot;
    canvas.MoveTo(1, 2);
    canvas.LineTo(3, 4);
    // The whole pen is replaced at once: colour, style and a width of 2.
    canvas.Pen = {clRed, TPenStyle::psSolid, 2};
    canvas.LineTo(5, 6);
    canvas.Font.Size = 12;
    canvas.Font.Color = RGB(1, 2, 3);
    canvas.Brush.Style = TBrushStyle::bsClear;
    // The literal is split so that the hex escape ends at B7; written in one piece, \xB72 would
    // take the 2 into the escape.
    canvas.TextOut(7, 8,
                   "f(x)=x\xB7"
                   "2");
    canvas.Brush.SetColor(clRed);
    canvas.Ellipse(10, 20, 30, 40);
    canvas.Rectangle(0, 0, 1024, 768);

    const auto& ops = canvas.operations();
    // MoveTo is recorded as an operation of its own, so six operations come from six calls.
    ASSERT_EQ(ops.size(), 6u);
    EXPECT_EQ(ops[0].kind, Kind::MoveTo);
    EXPECT_EQ(ops[0].a, (TPoint{1, 2}));

    EXPECT_EQ(ops[1].kind, Kind::LineTo);
    // A LineTo starts at the pen position that MoveTo left.
    EXPECT_EQ(ops[1].a, (TPoint{1, 2}));
    EXPECT_EQ(ops[1].b, (TPoint{3, 4}));
    EXPECT_EQ(ops[1].pen.Color, clSilver);
    EXPECT_EQ(ops[1].pen.Style, TPenStyle::psDot);

    // The line starts where the last one ended, in the pen of its own time.
    EXPECT_EQ(ops[2].a, (TPoint{3, 4}));
    EXPECT_EQ(ops[2].b, (TPoint{5, 6}));
    EXPECT_EQ(ops[2].pen.Color, clRed);
    EXPECT_EQ(ops[2].pen.Width, 2);

    EXPECT_EQ(ops[3].kind, Kind::TextOut);
    EXPECT_EQ(ops[3].a, (TPoint{7, 8}));
    EXPECT_EQ(ops[3].text,
              "f(x)=x\xB7"
              "2");
    EXPECT_EQ(ops[3].font.Size, 12);
    // RGB puts red in the low byte: RGB(1, 2, 3) is 0x030201.
    EXPECT_EQ(ops[3].font.Color, 0x030201u);
    EXPECT_EQ(ops[3].brush.Style, TBrushStyle::bsClear);

    EXPECT_EQ(ops[4].kind, Kind::Ellipse);
    EXPECT_EQ(ops[4].a, (TPoint{10, 20}));
    EXPECT_EQ(ops[4].b, (TPoint{30, 40}));
    // After bsClear, setting the colour is expected to make the brush solid again.
    EXPECT_EQ(ops[4].brush.Style, TBrushStyle::bsSolid);
    EXPECT_EQ(ops[4].brush.Color, clRed);

    EXPECT_EQ(ops[5].kind, Kind::Rectangle);
    EXPECT_EQ(ops[5].b, (TPoint{1024, 768}));
    // The pen position stays at the last LineTo end; Ellipse and Rectangle do not move it.
    EXPECT_EQ(canvas.PenPos(), (TPoint{5, 6}));
}
