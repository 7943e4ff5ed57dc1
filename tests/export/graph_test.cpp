// SPDX-License-Identifier: GPL-3.0-or-later
// What a picture shows: the lines as the main window draws them, and the
// colours, pens and sampling of the screen and of paper.
#include "export/Graph.h"
#include "export/VectorLayout.h"
#include "tests/support/PlotCall.h"
#include "tests/support/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace {

// Draws the steps on a recording canvas at 605x454 and collects each plot call in order; the
// lambda also checks that the very canvas and field texts given are passed through, not copies.
std::vector<PlotCall> recorded(const std::vector<ZeichenSchritt>& steps, Colours colours)
{
    std::vector<PlotCall> calls;
    RecordingCanvas canvas;
    Feldtexte fields;
    drawSteps(canvas, steps, colours, 605, 454, fields,
              [&](bool Ableitung, const std::string& Zeile, TCanvas& Canvas, TPenStyle StiftStil,
                  int StiftBreite, TColor Farbe, int Links, int Hoehe, int Breite, int ProEinheit,
                  bool MitTerm, const PlotInputs& Eingaben) {
                  EXPECT_EQ(&Canvas, &canvas);
                  EXPECT_EQ(&Eingaben, &fields);
                  calls.push_back({Ableitung, Zeile, StiftStil, StiftBreite, Farbe, Links, Hoehe,
                                   Breite, ProEinheit, MitTerm});
              });
    return calls;
}

// The light blue expected for the line that carries the term on screen.
constexpr TColor lightBlue = RGB(117, 207, 255);

} // namespace

TEST(Graph, LinesAsTheMainWindowShowsThem)
{
    struct Case {
        const char* name;
        Liste given;
        std::optional<MainWindowLines> shown;
    };
    // The term keeps the first non-blank line as typed, blanks included; alle is true only when
    // more than one line remains; with no non-blank line there is nothing to show, and a tab does
    // not count as blank.
    const Case cases[] = {
        {"one line: the term field as typed",
         {" x^2 "},
         MainWindowLines{{" x^2 "}, " x^2 ", false}},
        {"blank lines go first", {"", "  ", "x", " "}, MainWindowLines{{"x"}, "x", false}},
        {"several: all, merged with the first",
         {"x^3", "x", "x^2", "x", "", " x^2"},
         MainWindowLines{{"x^3", "x", "x^2", "x^2"}, "x^3", true}},
        {"a first line with blanks around it comes twice, as in the merge",
         {" x ", "x^2"},
         MainWindowLines{{"x", "x", "x^2"}, " x ", true}},
        {"nothing", {}, std::nullopt},
        {"blank lines only", {"", " "}, std::nullopt},
        {"a tab is no blank", {"\t"}, MainWindowLines{{"\t"}, "\t", false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto shown = mainWindowShowing(c.given);
        // ASSERT, so that an empty result is never dereferenced below.
        ASSERT_EQ(shown.has_value(), c.shown.has_value());
        if (!shown)
            continue;
        EXPECT_EQ(shown->list, c.shown->list);
        EXPECT_EQ(shown->term, c.shown->term);
        EXPECT_EQ(shown->alle, c.shown->alle);
    }
}

TEST(Graph, ScreenColoursAsTheGraphWindow)
{
    const std::vector<ZeichenSchritt> steps = Zeichenfolge({"x", "x^2"}, "x", true, true, true);
    // Each line's derivative, in red, is drawn before the line itself; the term line is light blue
    // and marked MitTerm, the other line white. Members not named keep PlotCall's defaults.
    EXPECT_EQ(recorded(steps, Colours::Screen),
              (std::vector<PlotCall>{
                  {.Ableitung = true, .Farbe = clRed, .Hoehe = 454, .Breite = 605},
                  {.Farbe = lightBlue, .Hoehe = 454, .Breite = 605, .MitTerm = true},
                  {.Ableitung = true, .Zeile = "x^2", .Farbe = clRed, .Hoehe = 454, .Breite = 605},
                  {.Zeile = "x^2", .Farbe = clWhite, .Hoehe = 454, .Breite = 605}}));
}

TEST(Graph, PrintColoursAsThePrintedPage)
{
    const std::vector<ZeichenSchritt> steps = Zeichenfolge({}, "x", false, true, true);
    // Paper draws everything in black, the derivative with pen width 1 and the line with width 2,
    // each with ProEinheit 100.
    EXPECT_EQ(recorded(steps, Colours::Print),
              (std::vector<PlotCall>{{.Ableitung = true,
                                      .StiftBreite = 1,
                                      .Farbe = clBlack,
                                      .Hoehe = 454,
                                      .Breite = 605,
                                      .ProEinheit = 100},
                                     {.StiftBreite = 2,
                                      .Farbe = clBlack,
                                      .Hoehe = 454,
                                      .Breite = 605,
                                      .ProEinheit = 100,
                                      .MitTerm = true}}));
}

TEST(Graph, BackgroundBlackOnScreenNoneOnPaper)
{
    RecordingCanvas canvas;
    // Paper gets no background at all; the screen gets a single operation whose corner b is the
    // picture size and whose brush is black.
    drawBackground(canvas, Colours::Print, 100, 50);
    EXPECT_TRUE(canvas.operations().empty());
    drawBackground(canvas, Colours::Screen, 100, 50);
    ASSERT_EQ(canvas.operations().size(), 1u);
    EXPECT_EQ(canvas.operations()[0].b, (TPoint{100, 50}));
    EXPECT_EQ(canvas.operations()[0].brush.Color, clBlack);
}

TEST(Graph, VectorFrameOfSquareGridUnitsAtThePrintersResolution)
{
    // 16 cm at 96 dpi: 604.72 x 453.54 pixels, half a square (18.9) around.
    EXPECT_EQ(vectorLayout(16), (VectorLayout{605, 454, 19}));
    // The margin goes on both sides: 605 + 2·19 = 643 and 454 + 2·19 = 492.
    EXPECT_EQ(vectorLayout(16).pictureWidth(), 643);
    EXPECT_EQ(vectorLayout(16).pictureHeight(), 492);
    // 12,5 cm is 472.44 pixels, three quarters 354.33 and a thirty-second 14.76, hence 472, 354
    // and 15.
    EXPECT_EQ(vectorLayout(12.5), (VectorLayout{472, 354, 15}));
    EXPECT_EQ(vectorLayout(1), (VectorLayout{38, 28, 1}));
    // 500 cm gives 18897.6, 14173.2 and 590.55; rounding the height from the rounded width 18898
    // would give 14174 instead.
    EXPECT_EQ(vectorLayout(500), (VectorLayout{18898, 14173, 591}));
}
