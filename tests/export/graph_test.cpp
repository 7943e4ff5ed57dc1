// What a picture shows: the lines as the main window draws them, and the
// colours, pens and sampling of the screen and of paper.
#include "export/Graph.h"
#include "export/VectorLayout.h"
#include "tests/support/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace {

struct PlotArguments {
    bool Ableitung;
    std::string Zeile;
    int StiftBreite;
    TColor Farbe;
    int Links;
    int Hoehe;
    int Breite;
    int ProEinheit;
    bool MitTerm;
    friend bool operator==(const PlotArguments&, const PlotArguments&) = default;
};

std::vector<PlotArguments> recorded(const std::vector<ZeichenSchritt>& steps, Colours colours)
{
    std::vector<PlotArguments> calls;
    RecordingCanvas canvas;
    FieldTexts fields;
    drawSteps(canvas, steps, colours, 605, 454, fields,
              [&](bool Ableitung, const std::string& Zeile, TCanvas& Canvas, TPenStyle StiftStil,
                  int StiftBreite, TColor Farbe, int Links, int Hoehe, int Breite, int ProEinheit,
                  bool MitTerm, const PlotInputs& Eingaben) {
                  EXPECT_EQ(&Canvas, &canvas);
                  EXPECT_EQ(&Eingaben, &fields);
                  EXPECT_EQ(StiftStil, TPenStyle::psSolid);
                  calls.push_back({Ableitung, Zeile, StiftBreite, Farbe, Links, Hoehe, Breite,
                                   ProEinheit, MitTerm});
              });
    return calls;
}

constexpr TColor lightBlue = RGB(117, 207, 255);

} // namespace

TEST(Graph, LinesAsTheMainWindowShowsThem)
{
    struct Case {
        const char* name;
        Liste given;
        std::optional<MainWindowLines> shown;
    };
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
    EXPECT_EQ(recorded(steps, Colours::Screen),
              (std::vector<PlotArguments>{{true, "x", 1, clRed, 0, 454, 605, 50, false},
                                          {false, "x", 1, lightBlue, 0, 454, 605, 50, true},
                                          {true, "x^2", 1, clRed, 0, 454, 605, 50, false},
                                          {false, "x^2", 1, clWhite, 0, 454, 605, 50, false}}));
}

TEST(Graph, PrintColoursAsThePrintedPage)
{
    const std::vector<ZeichenSchritt> steps = Zeichenfolge({}, "x", false, true, true);
    EXPECT_EQ(recorded(steps, Colours::Print),
              (std::vector<PlotArguments>{{true, "x", 1, clBlack, 0, 454, 605, 100, false},
                                          {false, "x", 2, clBlack, 0, 454, 605, 100, true}}));
}

TEST(Graph, BackgroundBlackOnScreenOnlyAsTheWindowFillsIt)
{
    RecordingCanvas canvas;
    drawBackground(canvas, Colours::Print, 100, 50);
    EXPECT_TRUE(canvas.operations().empty());
    drawBackground(canvas, Colours::Screen, 100, 50);
    ASSERT_EQ(canvas.operations().size(), 1u);
    const auto& fill = canvas.operations().front();
    EXPECT_EQ(fill.kind, RecordingCanvas::Kind::Rectangle);
    EXPECT_EQ(fill.a, (TPoint{0, 0}));
    EXPECT_EQ(fill.b, (TPoint{100, 50}));
    EXPECT_EQ(fill.brush.Color, clBlack);
    EXPECT_EQ(fill.brush.Style, TBrushStyle::bsSolid);
    EXPECT_EQ(fill.pen.Color, clBlack);
}

TEST(Graph, VectorFrameOfSquareGridUnitsAtThePrintersResolution)
{
    // 16 cm at 96 dpi: 604.72 x 453.54 pixels, half a square (18.9) around.
    EXPECT_EQ(vectorLayout(16), (VectorLayout{605, 454, 19}));
    EXPECT_EQ(vectorLayout(16).pictureWidth(), 643);
    EXPECT_EQ(vectorLayout(16).pictureHeight(), 492);
    EXPECT_EQ(vectorLayout(12.5), (VectorLayout{472, 354, 15}));
    EXPECT_EQ(vectorLayout(1), (VectorLayout{38, 28, 1}));
    EXPECT_EQ(vectorLayout(500), (VectorLayout{18898, 14173, 591}));
}
