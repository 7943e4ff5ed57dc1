// SPDX-License-Identifier: GPL-3.0-or-later
// The plot routine, read back from the recording canvas.
#include "plot/ZeichneSchaubild.h"

#include "MitgeleseneFeldtexte.h"
#include "evaluator/mathKern.h"
#include "platform/PlatformError.h"
#include "tests/support/PlotCall.h"
#include "tests/support/RecordingCanvas.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Kind = RecordingCanvas::Kind;
using Operation = RecordingCanvas::Operation;

// Grey is used only under a white curve. With the other curve colours tested, the grid and axes
// are clSilver.
constexpr TColor kGrau = RGB(133, 133, 133); // grid beside white lines

// Formats a point as "x,y" for the strings built by beschriftung.
std::string punkt(TPoint p) { return std::to_string(p.X) + "," + std::to_string(p.Y); }

class ZeichneSchaubildTest : public testing::Test {
protected:
    // FehlerText is global and is set by the routine. Clearing it lets each test check only its
    // own error text.
    void SetUp() override { FehlerText.clear(); }

    // Operations pile up on the canvas across calls until canvas.clear(), so a test drawing twice
    // must clear in between.
    void zeichne(const PlotCall& call) { plot(call, canvas, felder); }
    // The common case: a white line on the screen.
    void zeichne(const char* zeile) { zeichne({.Zeile = zeile}); }

    // Returns the operations of one kind, in the order they were recorded.
    std::vector<Operation> alle(Kind kind) const
    {
        std::vector<Operation> gefunden;
        for (const auto& op : canvas.operations())
            if (op.kind == kind)
                gefunden.push_back(op);
        return gefunden;
    }

    // The grid is told apart by its dotted pen. A curve drawn with psDot would be counted too, so
    // with such a pen only the front entries are grid lines.
    std::vector<Operation> gitterlinien() const
    {
        std::vector<Operation> gefunden;
        for (const auto& op : alle(Kind::LineTo))
            if (op.pen.Style == TPenStyle::psDot)
                gefunden.push_back(op);
        return gefunden;
    }

    // Labels and axes in the order drawn: "T x,y text" and "L x,y x,y".
    std::vector<std::string> beschriftung(TColor gitter = kGrau) const
    {
        // Labels are the texts in font size 8, which leaves out the size-12 caption. Axes are the
        // solid lines in the grid's colour, so a non-white curve needs clSilver passed in.
        std::vector<std::string> gefunden;
        for (const auto& op : canvas.operations()) {
            if (op.kind == Kind::TextOut && op.font.Size == 8)
                gefunden.push_back("T " + punkt(op.a) + " " + op.text);
            if (op.kind == Kind::LineTo && op.pen.Style == TPenStyle::psSolid &&
                op.pen.Color == gitter)
                gefunden.push_back("L " + punkt(op.a) + " " + punkt(op.b));
        }
        return gefunden;
    }

    // Splits the texts by row 384, the frame's middle row. In these tests the x labels stay on
    // that row even when the x-axis moves, so every other text counts as a y label.
    std::vector<std::string> texte(bool xAchse) const
    {
        std::vector<std::string> gefunden;
        for (const auto& op : alle(Kind::TextOut))
            if ((op.a.Y == 384) == xAchse)
                gefunden.push_back(op.text);
        return gefunden;
    }

    // Keeps only the "L" entries, that is the axes, in the order they were drawn.
    std::vector<std::string> achsen() const
    {
        std::vector<std::string> gefunden;
        for (const auto& eintrag : beschriftung())
            if (eintrag[0] == 'L')
                gefunden.push_back(eintrag);
        return gefunden;
    }

    // Moves and lines in the curve's colour.
    std::vector<Operation> kurve(TColor farbe = clWhite) const
    {
        // Picks the curve out by pen colour alone. Grid, axes and texts drop out only while the
        // curve's colour differs from theirs.
        std::vector<Operation> gefunden;
        for (const auto& op : canvas.operations())
            if ((op.kind == Kind::MoveTo || op.kind == Kind::LineTo) && op.pen.Color == farbe)
                gefunden.push_back(op);
        return gefunden;
    }

    // Only the drawn segments of the curve; the moves that start each piece are left out.
    std::vector<Operation> kurvenLinien(TColor farbe = clWhite) const
    {
        std::vector<Operation> gefunden;
        for (const auto& op : kurve(farbe))
            if (op.kind == Kind::LineTo)
                gefunden.push_back(op);
        return gefunden;
    }

    // Records each drawing call together with the pen, brush and font in force at that call.
    RecordingCanvas canvas;
    // Serves the field texts and logs the name of each field read in gelesen, in order.
    MitgeleseneFeldtexte felder;
};

} // namespace

TEST_F(ZeichneSchaubildTest, DefaultFrameDrawsGridAxesAndLabels)
{
    zeichne("x");

    const auto gitter = gitterlinien();
    ASSERT_EQ(gitter.size(), 30u);
    // The default unit is 64 pixels. The 17 vertical lines come first, at 0 to 1024, then the 13
    // horizontal ones at 0 to 768.
    for (int i = 0; i <= 16; ++i) {
        EXPECT_EQ(gitter[i].a, (TPoint{64 * i, 0})) << i;
        EXPECT_EQ(gitter[i].b, (TPoint{64 * i, 768})) << i;
    }
    for (int j = 0; j <= 12; ++j) {
        EXPECT_EQ(gitter[17 + j].a, (TPoint{0, 64 * j})) << j;
        EXPECT_EQ(gitter[17 + j].b, (TPoint{1024, 64 * j})) << j;
    }
    for (const auto& linie : gitter) {
        EXPECT_EQ(linie.pen.Color, kGrau);
        EXPECT_EQ(linie.pen.Width, 1);
    }

    // x labels run left to right. The y-axis appears where the run passes x = 0, which has no
    // label. y labels then run from the bottom row 704 up to row 0, with the x-axis in place of
    // the zero label. That gives 16 x labels and 11 y labels, each shown without a sign.
    const std::vector<std::string> erwartet = {
        "T 0,384 8",   "T 64,384 7",   "T 128,384 6",      "T 192,384 5",     "T 256,384 4",
        "T 320,384 3", "T 384,384 2",  "T 448,384 1",      "L 512,0 512,768", "T 576,384 1",
        "T 640,384 2", "T 704,384 3",  "T 768,384 4",      "T 832,384 5",     "T 896,384 6",
        "T 960,384 7", "T 1024,384 8", "T 512,704 5",      "T 512,640 4",     "T 512,576 3",
        "T 512,512 2", "T 512,448 1",  "L 0,384 1024,384", "T 512,320 1",     "T 512,256 2",
        "T 512,192 3", "T 512,128 4",  "T 512,64 5",       "T 512,0 6",
    };
    EXPECT_EQ(beschriftung(), erwartet);
    // Every text takes the curve's colour and is drawn on a transparent background.
    for (const auto& text : alle(Kind::TextOut)) {
        EXPECT_EQ(text.font.Color, clWhite);
        EXPECT_EQ(text.brush.Style, TBrushStyle::bsClear);
    }
    EXPECT_EQ(FehlerText, "");
}

TEST_F(ZeichneSchaubildTest, UnitLengthsAndCentreSetLabelsAndAxes)
{
    const std::vector<std::string> standardX = {"8", "7", "6", "5", "4", "3", "2", "1",
                                                "1", "2", "3", "4", "5", "6", "7", "8"};
    const std::vector<std::string> standardY = {"5", "4", "3", "2", "1", "1",
                                                "2", "3", "4", "5", "6"};
    const std::vector<std::string> standardAchsen = {"L 512,0 512,768", "L 0,384 1024,384"};
    // One frame setup: the four field texts, then the x labels, y labels and axes expected, then
    // the error text.
    const struct {
        const char* fall;
        const char *LEx, *LEy, *x0, *y0;
        std::vector<std::string> xTexte, yTexte, achsen;
        const char* fehler;
    } faelle[] = {
        {"LEx 1/2",
         "1/2",
         "1",
         "0",
         "0",
         {"16", "14", "12", "10", "8", "6", "4", "2", "2", "4", "6", "8", "10", "12", "14", "16"},
         standardY,
         standardAchsen,
         ""},
        {"LEx 2/3",
         "2/3",
         "1",
         "0",
         "0",
         {"12", "10,5", "9", "7,5", "6", "4,5", "3", "1,5", "1,5", "3", "4,5", "6", "7,5", "9",
          "10,5", "12"},
         standardY,
         standardAchsen,
         ""},
        {"LEx 0 ignores Ex0", "0", "1", "5", "0", standardX, standardY, standardAchsen, ""},
        {"unreadable LEx", "abc", "1", "5", "0", standardX, standardY, standardAchsen,
         "Syntaxf. in abc"},
        {"M(7|6), LEy 1/4",
         "1",
         "1/4",
         "7",
         "6",
         {"1", "0", "1", "2", "3", "4", "5", "6", "8", "9", "10", "11", "12", "13", "14", "15"},
         {"14", "10", "6", "2", "2", "10", "14", "18", "22", "26", "30"},
         {"L 64,0 64,768"},
         ""},
        {"M(0|1)",
         "1",
         "1",
         "0",
         "1",
         standardX,
         {"4", "3", "2", "1", "0", "2", "3", "4", "5", "6", "7"},
         {"L 512,0 512,768", "L 0,448 1024,448"},
         ""},
        // The y labels follow the y unit length, the x labels the x unit length.
        {"LEx 1/20, LEy 2",
         "1/20",
         "2",
         "0",
         "0",
         {"160", "140", "120", "100", "80", "60", "40", "20", "20", "40", "60", "80", "100", "120",
          "140", "160"},
         {"2,5", "2", "1,5", "1", "0,5", "0,5", "1", "1,5", "2", "2,5", "3"},
         standardAchsen,
         ""},
        {"LEx 10, M(0,123|0): steps of 0.1 take two decimals",
         "10",
         "1",
         "0,123",
         "0",
         {"0,68", "0,58", "0,48", "0,38", "0,28", "0,18", "0,08", "0,02", "0,22", "0,32", "0,42",
          "0,52", "0,62", "0,72", "0,82", "0,92"},
         standardY,
         {"L 0,384 1024,384"},
         ""},
        {"origin beyond the extended range", "1e4000", "1", "1e4000", "0",
         std::vector<std::string>(16, "0"), standardY, standardAchsen, ""},
    };
    // Each case starts from an empty canvas and a cleared error. Drawing the line "0" leaves only
    // the frame to check.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        canvas.clear();
        FehlerText.clear();
        // A label is the grid square index divided by the unit length, plus the centre. For LEx
        // 2/3 the left edge is 8/(2/3) = 12 and square 1 gives 1,5. For M(7|6) with LEy 1/4 the
        // bottom row gives -5*4+6 = -14, shown as "14". For Ex0 0,123 with LEx 10, square -8 gives
        // -0.677, shown as "0,68".
        felder.ELEx = f.LEx;
        felder.ELEy = f.LEy;
        felder.Ex0 = f.x0;
        felder.Ey0 = f.y0;
        zeichne("0");
        EXPECT_EQ(texte(true), f.xTexte);
        EXPECT_EQ(texte(false), f.yTexte);
        // With M(7|6) the x-axis (y = 0) lies 24 units below the frame and is not drawn, while x =
        // 0 is square -7, pixel 512-448 = 64. With M(0|1), y = 0 is square -1, pixel 384+64 = 448.
        EXPECT_EQ(achsen(), f.achsen);
        EXPECT_EQ(gitterlinien().size(), 30u); // the grid never moves
        EXPECT_EQ(FehlerText, f.fehler);
    }
}

TEST_F(ZeichneSchaubildTest, PaperFrameWithOffsetKeepsGridAndPixelMappingApart)
{
    // Grid lines use "div", labels and axes the rounded mapping.
    zeichne({.Zeile = "0",
             .StiftBreite = 2,
             .Farbe = clBlack,
             .Links = 80,
             .Hoehe = 351,
             .Breite = 632,
             .ProEinheit = 100});
    const auto gitter = gitterlinien();
    ASSERT_EQ(gitter.size(), 30u);
    EXPECT_EQ(gitter[1].a, (TPoint{119, 0})); // 632 div 16 = 39
    // Line i sits at Links + i*Breite div 16, so the last one reaches 80+632 = 712, not 80+16*39 =
    // 704.
    EXPECT_EQ(gitter[16].a, (TPoint{712, 0}));
    EXPECT_EQ(gitter[17 + 6].a, (TPoint{80, 175})); // 6 * 351 div 12
    EXPECT_EQ(gitter[17 + 6].b, (TPoint{712, 175}));
    EXPECT_EQ(gitter[0].pen.Color, clSilver);

    const auto liste = beschriftung(clSilver);
    EXPECT_EQ(liste[1], "T 120,175 7"); // Round(39.5) = 40, plus 80
    // The y-axis is 8 rounded columns in: 80 + Round(8*39.5) = 396.
    EXPECT_EQ(liste[8], "L 396,0 396,351");
    // The x-axis lies at Round(175.5) = 176, one row below the grid line.
    EXPECT_NE(std::find(liste.begin(), liste.end(), "L 80,176 712,176"), liste.end());
    EXPECT_EQ(liste.back(), "T 396,0 6");
    // 16 units at 100 samples per unit give 1600 segments.
    EXPECT_EQ(kurvenLinien(clBlack).size(), 1600u);
}

// -1/8 is -0.125, eight pixels below row 384, so both the start and the first sample sit at row
// 392.
TEST_F(ZeichneSchaubildTest, FirstLineOfACallIsOnlyMovedTo)
{
    zeichne("1/x");
    const auto k = kurve();
    ASSERT_GE(k.size(), 3u);
    EXPECT_EQ(k[0].kind, Kind::MoveTo); // u = -8 before the loop
    EXPECT_EQ(k[0].a, (TPoint{0, 392}));
    EXPECT_EQ(k[1].kind, Kind::MoveTo); // the first sample
    EXPECT_EQ(k[1].a, (TPoint{0, 392}));
    EXPECT_EQ(k[2].kind, Kind::LineTo);
    EXPECT_EQ(k[2].a, (TPoint{0, 392}));
    EXPECT_EQ(k[2].b, (TPoint{1, 392}));
}

TEST_F(ZeichneSchaubildTest, BranchesAtAPoleAreNotJoined)
{
    zeichne("1/x");
    int links = 0;
    int rechts = 0;
    for (const auto& linie : kurvenLinien()) {
        EXPECT_NE(linie.a.X, 512);
        EXPECT_NE(linie.b.X, 512);
        EXPECT_EQ(linie.a.X < 512, linie.b.X < 512);
        EXPECT_EQ(linie.a.Y > 384, linie.b.Y > 384); // no line through the x-axis
        (linie.b.X < 512 ? links : rechts) += 1;
    }
    // Both branches keep more than 300 segments, so the pole splits the curve without cutting much
    // of it away.
    EXPECT_GT(links, 300);
    EXPECT_GT(rechts, 300);
    // x = 0 evaluates to 0 and is only moved to.
    const auto k = kurve();
    EXPECT_TRUE(std::any_of(k.begin(), k.end(), [](const Operation& op) {
        return op.kind == Kind::MoveTo && op.a == TPoint{512, 384};
    }));
    EXPECT_EQ(FehlerText, "Div. durch Null");
}

// Left of zero ln reports an error and gives 0, so the curve runs along row 384.
TEST_F(ZeichneSchaubildTest, LogarithmRunsAlongTheAxisUpToZero)
{
    zeichne("ln(x)");
    const auto linien = kurvenLinien();
    ASSERT_FALSE(linien.empty());
    EXPECT_EQ(linien.front().a, (TPoint{0, 384}));
    for (const auto& linie : linien) {
        if (linie.b.X <= 512) {
            EXPECT_EQ(linie.b.Y, 384) << punkt(linie.b);
        }
    }
    // From x = 0 straight down to ln(0.02), then up along the branch.
    const auto sprung = std::find_if(linien.begin(), linien.end(),
                                     [](const Operation& op) { return op.a.X == 512; });
    ASSERT_NE(sprung, linien.end());
    // The next sample, x = 0.02, falls at pixel 513 (1.28 rounds to 1). ln(0.02)*64 is about -250,
    // so the end is row 634. At x = 8, ln 8 * 64 is about 133, giving row 251.
    EXPECT_EQ(sprung->a, (TPoint{512, 384}));
    EXPECT_EQ(sprung->b, (TPoint{513, 634}));
    EXPECT_EQ(linien.back().b, (TPoint{1024, 251}));
    EXPECT_EQ(FehlerText, "Logarithmus von 0");
}

TEST_F(ZeichneSchaubildTest, CurveEnteringFromAboveStartsAtItsSecondSampleInside)
{
    zeichne("x^2");
    const auto k = kurve();
    ASSERT_GE(k.size(), 3u);
    // 64 at u = -8 is beyond the frame: no move before the loop.
    EXPECT_EQ(k[0].kind, Kind::MoveTo);
    // 2.44^2*64 = 381, so row 3. Pixel 512 - 2.44*64 = 355.8 rounds to 356.
    EXPECT_EQ(k[0].a, (TPoint{356, 3})); // x = -2.44, the first sample inside
    EXPECT_EQ(k[1].kind, Kind::MoveTo);
    EXPECT_EQ(k[1].a, (TPoint{357, 9})); // x = -2.42
    EXPECT_EQ(k[2].kind, Kind::LineTo);
    EXPECT_EQ(k[2].a, (TPoint{357, 9}));
    EXPECT_EQ(k[2].b, (TPoint{358, 15}));                 // x = -2.40
    EXPECT_EQ(kurvenLinien().back().b, (TPoint{668, 3})); // x = 2.44
}

// Each piece's segments stay between its bounds. For example -6,5 maps to 512-416 = 96, and
// -1/-6.5*64 is about 9.8, giving row 374.
TEST_F(ZeichneSchaubildTest, ThreePiecesAreDrawnEachOverItsOwnInterval)
{
    const struct {
        const char* zeile;
        int von;
        int bis;
        TPoint ersteLinieAb;
        TPoint letzteLinieBis;
    } stuecke[] = {
        {"-1/x [-6,5;-1]", 96, 448, {96, 374}, {448, 320}},
        // Before the interval the curve is above the frame: its first sample
        // inside is moved to, the second too.
        {"-x [-1;1]", 449, 576, {449, 321}, {576, 448}},
        {"-1/x [1;5,5]", 576, 864, {576, 448}, {864, 396}},
    };
    // Each piece is drawn alone on a cleared canvas, while FehlerText builds up over all three and
    // must still be empty at the end.
    for (const auto& s : stuecke) {
        SCOPED_TRACE(s.zeile);
        canvas.clear();
        zeichne(s.zeile);
        const auto linien = kurvenLinien();
        ASSERT_FALSE(linien.empty());
        for (const auto& linie : linien) {
            EXPECT_GE(std::min(linie.a.X, linie.b.X), s.von);
            EXPECT_LE(std::max(linie.a.X, linie.b.X), s.bis);
        }
        EXPECT_EQ(linien.front().a, s.ersteLinieAb);
        EXPECT_EQ(linien.back().b, s.letzteLinieBis);
        // Samples outside are not evaluated, only moved over.
        const auto k = kurve();
        EXPECT_TRUE(std::any_of(k.begin(), k.end(), [&](const Operation& op) {
            return op.kind == Kind::MoveTo && op.a.X > s.bis;
        }));
    }
    EXPECT_EQ(FehlerText, "");
}

TEST_F(ZeichneSchaubildTest, MovesOutsideTheIntervalBeyondThePixelRangeAreLeftOut)
{
    // Counts the moves that land left or right of the pixel range of the interval.
    const auto ausserhalb = [&](int von, int bis) {
        int anzahl = 0;
        for (const auto& op : kurve())
            if (op.kind == Kind::MoveTo && (op.a.X < von || op.a.X > bis))
                anzahl += 1;
        return anzahl;
    };
    // -512 at u = -8 still maps into 32 bits. The 350 samples before the
    // interval are each moved to at the row of that last value; the 350 after
    // it twice, at the row of 1, as that lies inside the frame.
    zeichne("x^3 [-1;1]");
    EXPECT_EQ(ausserhalb(448, 576), 350 + 2 * 350);
    const auto k = kurve();
    // -512*64 = -32768 pixels below row 384 gives row 33152.
    EXPECT_EQ(k[0].a, (TPoint{0, 33152}));
    EXPECT_EQ(k[1].a, (TPoint{1, 33152}));

    // -8^31 and 2^31 do not: those moves are left out.
    canvas.clear();
    zeichne("x^31 [-1;2]");
    EXPECT_EQ(ausserhalb(448, 640), 0);
    // No recorded end point lies a million pixels off, so none of the huge values reached the
    // canvas.
    for (const auto& op : canvas.operations())
        EXPECT_LT(std::abs(op.b.Y), 1'000'000);
}

TEST_F(ZeichneSchaubildTest, DerivativeDrawsOnlyItsCurve)
{
    // The font is set to 10 first, so the check on size 12 after the call shows the routine sets
    // the font itself, even for a derivative.
    canvas.Font.Size = 10;
    zeichne({.Ableitung = true, .Zeile = "x^2", .Farbe = clRed});
    EXPECT_TRUE(alle(Kind::TextOut).empty());
    EXPECT_TRUE(gitterlinien().empty());
    EXPECT_EQ(kurve(clRed).size(), canvas.operations().size());
    const auto linien = kurvenLinien(clRed);
    ASSERT_FALSE(linien.empty());
    // The derivative of x^2 at -2.98 is -5.96. That is 381 pixels below the axis, row 765, at
    // pixel 512 - 190.7 = 321.
    EXPECT_EQ(linien.front().a, (TPoint{321, 765})); // x = -2.98, after -3 was moved to
    EXPECT_TRUE(std::any_of(linien.begin(), linien.end(), [](const Operation& op) {
        return op.b == TPoint{576, 256}; // slope 2 at x = 1
    }));
    EXPECT_EQ(canvas.Font.Size, 12);
}

TEST_F(ZeichneSchaubildTest, SamplesPerUnitSetTheNumberOfLines)
{
    // With 16 units across the frame, each density gives exactly 16*n segments.
    for (int n : {1, 50, 100}) {
        canvas.clear();
        zeichne({.Ableitung = true, .Zeile = "x", .ProEinheit = n});
        EXPECT_EQ(kurvenLinien().size(), 16u * n) << n;
    }
    // Without a positive density nothing is sampled after the start.
    for (int n : {0, -3}) {
        canvas.clear();
        zeichne({.Ableitung = true, .Zeile = "x^2/4", .ProEinheit = n});
        ASSERT_EQ(canvas.operations().size(), 1u) << n;
        // Only the move before the loop remains. The derivative of x^2/4 at -8 is -4, that is 256
        // pixels below row 384.
        EXPECT_EQ(canvas.operations()[0].a, (TPoint{0, 640})); // slope -4 at x = -8
    }
}

TEST_F(ZeichneSchaubildTest, CurvePenAndStateLeftBehind)
{
    const TColor hellblau = RGB(117, 207, 255);
    zeichne({.StiftStil = TPenStyle::psDot, .StiftBreite = 2, .Farbe = hellblau});
    // The curve's pen is dotted here, so gitterlinien also holds curve lines; only its front entry
    // is sure to be grid.
    EXPECT_EQ(gitterlinien().front().pen.Color, clSilver); // not white: the silver grid
    // -8 at u = -8 lies beyond the frame but within 8: it is moved to.
    const auto k = kurve(hellblau);
    ASSERT_FALSE(k.empty());
    EXPECT_EQ(k[0].kind, Kind::MoveTo);
    EXPECT_EQ(k[0].a, (TPoint{0, 896}));
    const auto linien = kurvenLinien(hellblau);
    // The frame shows |y| <= 6 (384/64), so samples from -6 to 6 at 50 per unit give 601 points
    // and 600 - 1 segments.
    ASSERT_EQ(linien.size(), 600u - 1); // |x| <= 6 from -6 to 6, the first only moved to
    EXPECT_EQ(linien[0].pen.Style, TPenStyle::psDot);
    EXPECT_EQ(linien[0].pen.Width, 2);
    for (const auto& text : alle(Kind::TextOut))
        EXPECT_EQ(text.font.Color, hellblau);
    // Font, brush and pen are left as the curve set them, and a later drawing on the same canvas
    // starts from them.
    EXPECT_EQ(canvas.Font.Size, 12);
    EXPECT_EQ(canvas.Font.Color, hellblau);
    EXPECT_EQ(canvas.Brush.Style, TBrushStyle::bsClear);
    EXPECT_EQ(canvas.Pen.Color, hellblau);
    EXPECT_EQ(canvas.Pen.Style, TPenStyle::psDot);
    EXPECT_EQ(canvas.Pen.Width, 2);
}

TEST_F(ZeichneSchaubildTest, CaptionOnlyWithMitTerm)
{
    felder.ComboBox1 = "1/3*x^3-3*x";
    // Round(626 * 0.25) = Round(156.5) = 156: the half goes to the even pixel.
    zeichne({.StiftBreite = 2,
             .Farbe = clBlack,
             .Links = 80,
             .Hoehe = 351,
             .Breite = 626,
             .ProEinheit = 100,
             .MitTerm = true});
    const auto mitTerm = alle(Kind::TextOut);
    ASSERT_FALSE(mitTerm.empty());
    EXPECT_EQ(mitTerm.back().text, "f(x)=1/3*x^3-3*x");
    // The caption starts a quarter of the width in: 80 + 156 = 236. In the default frame this is
    // 1024/4 = 256 at row 38.
    EXPECT_EQ(mitTerm.back().a, (TPoint{236, 18}));
    EXPECT_EQ(mitTerm.back().font.Size, 12);
    EXPECT_EQ(mitTerm.back().font.Color, clBlack);
    // The caption is the last operation of the call.
    EXPECT_EQ(canvas.operations().back().kind, Kind::TextOut);

    // The current term, not the line drawn; also on a derivative.
    canvas.clear();
    zeichne({.Ableitung = true, .Zeile = "x^2", .Farbe = clBlack, .MitTerm = true});
    ASSERT_EQ(alle(Kind::TextOut).size(), 1u);
    EXPECT_EQ(alle(Kind::TextOut)[0].text, "f(x)=1/3*x^3-3*x");
    EXPECT_EQ(alle(Kind::TextOut)[0].a, (TPoint{256, 38}));

    canvas.clear();
    felder.gelesen.clear();
    zeichne("x");
    // Without MitTerm only the 16 + 11 labels are written, and the caption's field is never read.
    EXPECT_EQ(alle(Kind::TextOut).size(), 27u); // labels only
    EXPECT_EQ(std::count(felder.gelesen.begin(), felder.gelesen.end(), "ComboBox1"), 0);
}

TEST_F(ZeichneSchaubildTest, ReadsBoundsThenFieldsAtEveryCall)
{
    felder.ELEx = "c";
    felder.ELEy = "d";
    felder.Ex0 = "e";
    felder.Ey0 = "f";
    felder.ComboBox1 = "x";
    // Bounds are parsed before the four fields. Each unreadable text overwrites FehlerText, so
    // after a, b, c, d, e and f only the error for f remains.
    zeichne({.Zeile = "x [a;b]", .MitTerm = true});
    EXPECT_EQ(FehlerText, "Syntaxf. in f");
    const std::vector<std::string> reihenfolge = {"ELEx", "ELEy", "Ex0", "Ey0", "ComboBox1"};
    // The bounds come from the line, not from fields, so the log holds only the five field names.
    EXPECT_EQ(felder.gelesen, reihenfolge);

    // Nothing is kept between calls.
    felder.gelesen.clear();
    felder.ELEx = "1";
    felder.ELEy = "1";
    felder.Ex0 = "0";
    felder.Ey0 = "0";
    FehlerText.clear();
    zeichne("x [a;b]");
    EXPECT_EQ(FehlerText, "Syntaxf. in b");
    // Only the four frame fields are read; without MitTerm ComboBox1 is not read.
    EXPECT_EQ(felder.gelesen.size(), 4u);
}

TEST_F(ZeichneSchaubildTest, AliasesAreReplacedBeforeDrawing)
{
    zeichne("sqrt(x)");
    const auto linien = kurvenLinien();
    // sqrt is replaced by a known function: sqrt(4) = 2 lands at pixel 768, row 256.
    EXPECT_TRUE(std::any_of(linien.begin(), linien.end(), [](const Operation& op) {
        return op.b == TPoint{768, 256}; // root of 4
    }));

    canvas.clear();
    FehlerText.clear();
    zeichne("Sqrt(x)");
    // The replacement is case sensitive, so "Sqrt" stays and fails to parse.
    EXPECT_EQ(FehlerText, "Syntaxf. in Sqrt(x)");
}

TEST_F(ZeichneSchaubildTest, CircleLinesDrawOneDisc)
{
    const struct {
        const char* zeile;
        const char* LEx;
        TPoint ecke1;
        TPoint ecke2;
        TColor fuellung;
    } faelle[] = {
        {"Kreis 1 2 1/2", "1", {544, 288}, {608, 224}, clWhite},
        // The centre moves with the unit length; the radius stays in squares.
        {"Kreis 1 2 1/2", "2", {608, 288}, {672, 224}, clWhite},
        {"Kreis   1    2  1/2", "1", {544, 288}, {608, 224}, clWhite},
        {"Kreis 1 2 1/2 clred", "1", {544, 288}, {608, 224}, clRed},
        {"Kreis 1 2 1/2 clRed", "1", {544, 288}, {608, 224}, clWhite},
        {"Kreis 1 2 1/2 [3;4]", "1", {544, 288}, {608, 224}, clWhite},
        {"Kreis", "1", {512, 384}, {512, 384}, clWhite},
        {"Kreis  1,5 0 1/10 clred", "1", {602, 390}, {614, 378}, clRed},
        // "clred" anywhere makes the disc red: further on, or as the radius (0).
        {"Kreis 1 2 1/2 0 clred", "1", {544, 288}, {608, 224}, clRed},
        {"Kreis 1 2 clred", "1", {576, 256}, {576, 256}, clRed},
        {"Kreis 0 0 1e7", "1", {-639999488, 640000384}, {640000512, -639999616}, clWhite},
    };
    // The centre (1|2) maps to (576,256). The radius 1/2 is counted in squares, 32 pixels, giving
    // corners 544..608 and 288..224. With LEx 2 only the centre shifts, to 640.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        canvas.clear();
        canvas.Pen.Style = TPenStyle::psDot; // the outline keeps the canvas's style
        felder.ELEx = f.LEx;
        // Drawing the same line as a derivative gives the same disc, so two ellipses and nothing
        // else are recorded.
        for (bool ableitung : {false, true}) {
            zeichne({.Ableitung = ableitung, .Zeile = f.zeile, .StiftBreite = 2, .MitTerm = true});
        }
        const auto& ops = canvas.operations();
        ASSERT_EQ(ops.size(), 2u); // nothing but the disc, also for a derivative
        for (const auto& op : ops) {
            EXPECT_EQ(op.kind, Kind::Ellipse);
            EXPECT_EQ(op.a, f.ecke1);
            EXPECT_EQ(op.b, f.ecke2);
            // Only the lowercase "clred" makes the disc red; "clRed" leaves it white. A line of
            // only "Kreis" gives a point disc at the origin.
            EXPECT_EQ(op.brush.Color, f.fuellung);
            EXPECT_EQ(op.brush.Style, TBrushStyle::bsSolid);
            EXPECT_EQ(op.pen.Color, kGrau);
            EXPECT_EQ(op.pen.Width, 1);
            EXPECT_EQ(op.pen.Style, TPenStyle::psDot);
        }
    }
}

TEST_F(ZeichneSchaubildTest, CirclesBeyondThePixelRangeAreLeftOut)
{
    // Each of these lines would need coordinates beyond the pixel range, so nothing is drawn and
    // the brush stays white.
    for (const char* zeile : {"Kreis 1e20 0 1", "Kreis 0 0 1e9", "Kreis 0 1e4000 1"}) {
        canvas.clear();
        zeichne(zeile);
        EXPECT_TRUE(canvas.operations().empty()) << zeile;
        EXPECT_EQ(canvas.Brush.Color, clWhite) << zeile;
    }
}

TEST_F(ZeichneSchaubildTest, OnlyACapitalKreisAtTheStartMakesACircleLine)
{
    for (const char* zeile : {"kreis 1 2 1/2", " Kreis 1 2 1/2"}) {
        canvas.clear();
        zeichne(zeile);
        EXPECT_TRUE(alle(Kind::Ellipse).empty()) << zeile;
        EXPECT_EQ(gitterlinien().size(), 30u) << zeile;
        // Drawn as a function line: no valid term, so the value 0 along the
        // x-axis; the first of 801 samples is only moved to.
        const auto linien = kurvenLinien();
        ASSERT_EQ(linien.size(), 800u) << zeile;
        for (const auto& linie : linien)
            EXPECT_EQ(linie.b.Y, 384);
    }
}

TEST_F(ZeichneSchaubildTest, LabelsBeyondTheDoubleRangeShowInfinite)
{
    // One x unit of 1e-4000 squares: labels beyond the double range.
    felder.ELEx = "0,1^4000";
    // The unit of 0,1^4000 makes each x label 1e4000 or more, which is shown as "INF". The y
    // labels and both axes are unaffected.
    zeichne("0");
    EXPECT_EQ(texte(true), std::vector<std::string>(16, "INF"));
    EXPECT_EQ(texte(false).size(), 11u);
    EXPECT_EQ(achsen().size(), 2u);
}

// An overflow in the routine's own arithmetic ends the call with
// "Gleitkommaüberlauf"; what was drawn before stays.
TEST_F(ZeichneSchaubildTest, OverflowInTheFramesArithmeticEndsTheDrawing)
{
    const struct {
        const char* fall;
        const char *LEx, *LEy, *y0, *zeile;
        bool ableitung;
        // gitter and texte show how far the call got before the overflow: 0 and 0 means before the
        // grid, 30 and 0 after the grid but before the labels, and 30 and 27 after the whole
        // frame, in the curve.
        std::size_t gitter, texte;
    } faelle[] = {
        {"1/LEx beyond the range", "0,1^4940", "1", "0", "x", false, 0, 0},
        {"1/LEy beyond the range", "1", "1/10^4000/10^940", "0", "x", false, 0, 0},
        {"a label value beyond the range", "0,1^4932", "1", "0", "x", false, 30, 0},
        {"x of a sample beyond the range", "0,1^4932", "1", "0", "x", true, 0, 0},
        {"a value divided by sy", "1", "2", "0", "1,1e4932", false, 30, 27},
        {"a value plus vNull", "1", "1", "-1e4932", "1e4932", false, 30, 27},
        {"a bound divided by sx", "1e4900", "1", "0", "x", false, 30, 27},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        canvas.clear();
        felder.ELEx = f.LEx;
        felder.ELEy = f.LEy;
        felder.Ey0 = f.y0;
        // The call must throw; reaching ADD_FAILURE means it returned normally.
        try {
            zeichne({.Ableitung = f.ableitung, .Zeile = f.zeile});
            ADD_FAILURE() << "no error";
        } catch (const PlatformError& fehler) {
            EXPECT_EQ(fehler.what(), GleitkommaueberlaufText);
        }
        // Whatever was drawn before the overflow stays on the canvas, and no curve segment was
        // drawn in any case.
        EXPECT_EQ(gitterlinien().size(), f.gitter);
        EXPECT_EQ(alle(Kind::TextOut).size(), f.texte);
        EXPECT_TRUE(kurvenLinien().empty());
    }
}

// Just inside the range the same frames draw.
TEST_F(ZeichneSchaubildTest, ScalesAtTheEdgeOfTheRangeDrawWithoutError)
{
    felder.ELEy = "2";
    zeichne("5e4931"); // 1e4932 in grid units: beyond the frame, no line
    EXPECT_TRUE(kurvenLinien().empty());

    canvas.clear();
    felder.ELEy = "1";
    // With LEx 1e4800 the 8-square bounds are 8e-4800, which stays in range, and all 800 segments
    // are drawn.
    felder.ELEx = "1e4800"; // bounds of -1e100 and 1e100 stay in range
    zeichne("0");
    EXPECT_EQ(kurvenLinien().size(), 800u);
}
