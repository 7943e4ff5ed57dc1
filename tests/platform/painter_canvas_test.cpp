// SPDX-License-Identifier: GPL-3.0-or-later
// The painter canvas follows the VCL's pixel rules on a QImage.
#include "platform/PainterCanvas.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Opaque black and white as QImage::pixel reports them for Format_RGB32, used to tell untouched
// background from ink.
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;

class PainterCanvasTest : public testing::Test {
protected:
    // Members are built in declaration order, so painter exists before canvas takes it. The image
    // is filled black before begin, so every pixel that is not drawn stays kBlack.
    PainterCanvasTest() : image(40, 40, QImage::Format_RGB32), canvas(painter)
    {
        image.fill(Qt::black);
        painter.begin(&image);
    }

    // Ends painting so that the image holds every stroke before pixels are read; call it once per
    // test, after all drawing.
    QImage& finished()
    {
        painter.end();
        return image;
    }

    QImage image;
    QPainter painter;
    PainterCanvas canvas;
};

} // namespace

// A line from (2,3) to (10,3) lights x 2 to 9 and leaves 10 black; the same end-pixel rule holds
// vertically and diagonally, with (29,29) lit and (30,30) not.
TEST_F(PainterCanvasTest, LineToLeavesOutItsEndPixel)
{
    canvas.Pen.Color = clWhite;
    canvas.MoveTo(2, 3);
    canvas.LineTo(10, 3); // horizontal
    canvas.MoveTo(5, 10);
    canvas.LineTo(5, 20); // vertical
    canvas.MoveTo(20, 20);
    canvas.LineTo(30, 30); // diagonal
    const QImage& img = finished();
    EXPECT_EQ(img.pixel(2, 3), kWhite);
    EXPECT_EQ(img.pixel(9, 3), kWhite);
    EXPECT_EQ(img.pixel(10, 3), kBlack);
    EXPECT_EQ(img.pixel(5, 10), kWhite);
    EXPECT_EQ(img.pixel(5, 19), kWhite);
    EXPECT_EQ(img.pixel(5, 20), kBlack);
    EXPECT_EQ(img.pixel(29, 29), kWhite);
    EXPECT_EQ(img.pixel(30, 30), kBlack);
}

TEST_F(PainterCanvasTest, ColoursAreVclValues)
{
    canvas.Pen.Color = clRed; // $0000FF is red, not blue
    canvas.MoveTo(0, 0);
    canvas.LineTo(5, 0);
    // RGB takes red, green and blue in that order, and the canvas must turn the value into the
    // same QImage colour, qRgb(117, 207, 255).
    canvas.Pen.Color = RGB(117, 207, 255);
    canvas.MoveTo(0, 1);
    canvas.LineTo(5, 1);
    const QImage& img = finished();
    EXPECT_EQ(img.pixel(2, 0), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(2, 1), qRgb(117, 207, 255));
}

// Only bounds are checked (more than 5 and fewer than 25 of 30 pixels lit), so the exact dash
// pattern can vary without failing the test.
TEST_F(PainterCanvasTest, DottedLineLeavesGaps)
{
    canvas.Pen.Color = clWhite;
    canvas.Pen.Style = TPenStyle::psDot;
    canvas.MoveTo(0, 5);
    canvas.LineTo(30, 5);
    const QImage& img = finished();
    int lit = 0;
    for (int x = 0; x < 30; ++x)
        lit += img.pixel(x, 5) == kWhite;
    EXPECT_GT(lit, 5);
    EXPECT_LT(lit, 25);
}

// Rectangle(2, 2, 10, 8) draws its outline from (2,2) to (9,7) and fills the inside with the
// brush, while column 10 and row 8 stay black.
TEST_F(PainterCanvasTest, RectangleAndEllipseLeaveOutRightAndBottomEdge)
{
    canvas.Pen.Color = clWhite;
    canvas.Brush.SetColor(clRed);
    canvas.Rectangle(2, 2, 10, 8);
    // Corners in the order the plot routine gives them: bottom-left, top-right.
    canvas.Ellipse(20, 30, 30, 20);
    const QImage& img = finished();
    EXPECT_EQ(img.pixel(2, 2), kWhite);
    EXPECT_EQ(img.pixel(9, 7), kWhite);
    EXPECT_EQ(img.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(10, 5), kBlack);
    EXPECT_EQ(img.pixel(5, 8), kBlack);

    // Even with its corners swapped, Ellipse(20, 30, 30, 20) covers x and y 20 to 29: the centre
    // (25,25) is filled, and column 30 and row 30 are untouched.
    EXPECT_EQ(img.pixel(25, 25), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(20, 24), kWhite); // left edge of the outline
    EXPECT_EQ(img.pixel(24, 20), kWhite); // top edge
    EXPECT_EQ(img.pixel(29, 24), kWhite); // rightmost column drawn
    EXPECT_EQ(img.pixel(30, 24), kBlack);
    EXPECT_EQ(img.pixel(24, 30), kBlack);
}

// With bsClear neither the rectangle's inside nor the text's cell is painted, so apart from the
// outline and the glyph every pixel stays black.
TEST_F(PainterCanvasTest, ClearBrushLeavesTheInsideAndTextBackground)
{
    canvas.Pen.Color = clWhite;
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Rectangle(2, 2, 10, 8);
    canvas.Font.Color = clWhite;
    canvas.TextOut(12, 12, "8");
    const QImage& img = finished();
    EXPECT_EQ(img.pixel(5, 5), kBlack);
    int lit = 0;
    int other = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            // The outline is white as well, so its box is skipped; otherwise lit would count
            // outline pixels instead of the glyph's.
            if (x >= 2 && x < 10 && y >= 2 && y < 8)
                continue;
            const QRgb p = img.pixel(x, y);
            if (p == kWhite)
                lit += 1;
            else if (p != kBlack)
                other += 1; // neither ink nor background: a filled box or a blended edge
        }
    EXPECT_GT(lit, 3);
    // Zero other pixels also means the glyph is drawn without blended edges, only pure white on
    // black.
    EXPECT_EQ(other, 0);
}

// TextOut's point is the top-left of the text cell, not the baseline: for (10,10) the topmost lit
// pixel must lie at y 10 to 14 and the leftmost at x 10 to 12.
TEST_F(PainterCanvasTest, TextHasItsTopLeftCornerAtThePoint)
{
    canvas.Font.Color = clWhite;
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.TextOut(10, 10, "8");
    const QImage& img = finished();
    // Both start at 40, beyond the image, so an image with no lit pixel fails the upper-bound
    // checks.
    int top = 40, left = 40;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (img.pixel(x, y) == kWhite) {
                top = std::min(top, y);
                left = std::min(left, x);
            }
    EXPECT_GE(top, 10);
    EXPECT_LE(top, 14); // the glyph sits a little below the line's top
    EXPECT_GE(left, 10);
    EXPECT_LE(left, 12);
}

// A solid brush fills the text cell starting exactly at the given point, so (5,5) is red and the
// pixel left of it stays black.
TEST_F(PainterCanvasTest, SolidBrushFillsTheTextBackground)
{
    canvas.Font.Color = clWhite;
    canvas.Brush.SetColor(clRed);
    canvas.TextOut(5, 5, "8");
    const QImage& img = finished();
    EXPECT_EQ(img.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(4, 5), kBlack);
}
