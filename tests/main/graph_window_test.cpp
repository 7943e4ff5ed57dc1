/*
 * Tests the full-screen graph window: how colours are swapped for drawing, how the background is
 * filled, the window's frameless geometry and hidden buttons, and how drawing and clicks pass
 * between the graph and the main window. The Fenster fixture builds both windows with erstellen()
 * and shows them with zeigen(). Plot calls are recorded in aufrufe and messages in meldungen, and
 * the tests read these after triggering commands through keys, clicks and menu actions.
 * erstellen(false) appears where the real plot routine has to draw onto the image.
 */
#include "Fenster.h"

#include "evaluator/mathKern.h"
#include "platform/RecordingCanvas.h"
#include "plot/BildFarbe.h"

#include <QPushButton>

#include <functional>

TEST(BildFarbe, ExchangesBlackAndWhiteAndPaintsDerivativesRed)
{
    struct Case {
        bool ableitung;
        TColor farbe;
        TColor ergebnis;
    };
    // Black and white swap places for lines that are not derivatives, and every other colour
    // stays, including RGB(1, 0, 0), which is one step away from black. Every derivative turns
    // red, whatever its colour.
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
    // The height comes before the width: 768 then 1024 give a rectangle from (0,0) to (1024,768).
    // The brush becomes solid black, while the outline keeps the white pen set above.
    BildFuellen(clBlack, 768, 1024, canvas);
    ASSERT_EQ(canvas.operations().size(), 1u);
    const auto& op = canvas.operations()[0];
    EXPECT_EQ(op.kind, RecordingCanvas::Kind::Rectangle);
    EXPECT_EQ(op.a, (TPoint{0, 0}));
    EXPECT_EQ(op.b, (TPoint{1024, 768}));
    EXPECT_EQ(op.brush.Color, clBlack);
    EXPECT_EQ(op.brush.Style, TBrushStyle::bsSolid);
    EXPECT_EQ(op.pen.Color, clWhite);
}

TEST_F(Fenster, GraphWindowIsBorderlessOverTheWholeScreen)
{
    erstellen();
    EXPECT_EQ(form2->windowTitle(), "Schaubild");
    EXPECT_TRUE(form2->windowFlags() & Qt::FramelessWindowHint);
    // Focused, a borderless screen-sized window is lifted above the main window.
    EXPECT_TRUE(form2->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    // The window and its image both cover the whole 1024 x 768 screen from the origin.
    EXPECT_EQ(form2->geometry(), QRect(0, 0, 1024, 768));
    EXPECT_EQ(form2->Image1->geometry(), QRect(0, 0, 1024, 768));
    EXPECT_FALSE(form2->isVisible()) << "hidden until the first drawing";

    struct Knopf {
        QPushButton* button;
        QString text;
        QSize groesse;
    };
    // Each button's text and size are fixed from the start. The three buttons and Image2 keep
    // their places but stay hidden; only Bx is shown, once a drawing has been made.
    const Knopf knoepfe[] = {
        {form2->Bx, "X", {16, 16}},
        {form2->Button1, QString::fromUtf8("\u00B0 links oben"), {73, 25}},
        {form2->Button2, "Rechst unten .", {75, 25}},
        {form2->Button3, "Kopieren in die Zwischenablage", {187, 25}},
    };
    for (const auto& k : knoepfe) {
        EXPECT_EQ(k.button->text(), k.text);
        EXPECT_EQ(k.button->size(), k.groesse) << k.text.toStdString();
    }
    EXPECT_EQ(form2->Button1->pos(), QPoint(56, 80));
    EXPECT_EQ(form2->Button2->pos(), QPoint(640, 480));
    EXPECT_EQ(form2->Button3->pos(), QPoint(-8, 0));
    EXPECT_EQ(form2->Image2->geometry(), QRect(248, 0, 105, 105));
    for (QWidget* verborgen :
         {static_cast<QWidget*>(form2->Image2), static_cast<QWidget*>(form2->Button1),
          static_cast<QWidget*>(form2->Button2), static_cast<QWidget*>(form2->Button3)})
        EXPECT_TRUE(verborgen->isHidden());
}

TEST_F(Fenster, DrawingShowsTheGraphWindowWithXAtTheTopRight)
{
    erstellen();
    zeigen();
    setzeTerm("x");
    QTest::keyClick(form1->ComboBox1, Qt::Key_Return);
    EXPECT_TRUE(form2->isVisible());
    EXPECT_EQ(form2->geometry(), QRect(0, 0, 1024, 768));
    // Bx sits in the top right corner: 1024 - 16 = 1008.
    EXPECT_EQ(form2->Bx->geometry(), QRect(1008, 0, 16, 16));
    EXPECT_TRUE(form2->Bx->isVisible());
    EXPECT_EQ(form2->Image1->Picture.size(), QSize(1024, 768));
}

TEST_F(Fenster, DrawingEmptiesTheLastErrorFirst)
{
    erstellen();
    zeigen();
    // An old error is planted so the test can see that drawing clears it before it starts;
    // printing, by contrast, leaves it alone.
    FehlerText = "alter Fehler";
    setzeTerm("x");
    QTest::keyClick(form1->ComboBox1, Qt::Key_Return);
    EXPECT_EQ(FehlerText, "");
}

TEST_F(Fenster, RealPlotRoutineDrawsTheCurveOnTheImage)
{
    erstellen(false);
    zeigen();
    setzeTerm("x");
    QTest::keyClick(form1->ComboBox1, Qt::Key_Return);
    const QImage& bild = form2->Image1->Picture;
    // The curve through M(0|0) and (1|1), white on black; axes in the grey of a white line.
    EXPECT_EQ(bild.pixel(576, 320), qRgb(255, 255, 255));
    // (448,448) is M(0|0), and (576,320) lies 128 pixels right and 128 up from it, so one unit
    // spans 128 pixels and the line y = x passes through both.
    EXPECT_EQ(bild.pixel(448, 448), qRgb(255, 255, 255));
    // (100,100) lies on neither the curve nor an axis, so it shows the black background.
    EXPECT_EQ(bild.pixel(100, 100), qRgb(0, 0, 0));
    EXPECT_EQ(bild.pixel(300, 384), qRgb(133, 133, 133));
}

TEST_F(Fenster, CanvasKeepsItsPenFromOneDrawingToTheNext)
{
    erstellen(false);
    zeigen();
    setzeTerm("x");
    QTest::keyClick(form1->ComboBox1, Qt::Key_Return);
    // The fill of the first drawing is outlined in the fresh canvas's black pen.
    EXPECT_EQ(form2->Image1->Picture.pixel(0, 200), qRgb(0, 0, 0));
    setzeTerm("Kreis");
    QTest::keyClick(form1->ComboBox1, Qt::Key_Return);
    // The next fill is outlined with the pen the last line left: the white curve pen.
    EXPECT_EQ(form2->Image1->Picture.pixel(0, 200), qRgb(255, 255, 255));
    // One pixel further in, the solid black fill still shows, so only the outline has changed.
    EXPECT_EQ(form2->Image1->Picture.pixel(1, 200), qRgb(0, 0, 0));
}

TEST_F(Fenster, ClicksOnTheGraphHideAndShowTheMainWindow)
{
    erstellen();
    zeigen();
    setzeTerm("x");
    QTest::keyClick(form1->ComboBox1, Qt::Key_Return);
    // The number of calls and the image are saved first, so the test can show that the clicks only
    // toggle the main window and draw nothing new.
    const size_t gezeichnet = aufrufe.size();
    const QImage vorher = form2->Image1->Picture;

    // A click while the main window is visible hides it. The next click, wherever it lands, shows
    // it again at (318,163).
    QTest::mouseClick(form2->Image1, Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_FALSE(form1->isVisible());
    QTest::mouseClick(form2->Image1, Qt::LeftButton, {}, QPoint(700, 100));
    EXPECT_TRUE(form1->isVisible());
    EXPECT_EQ(form1->pos(), QPoint(318, 163));
    EXPECT_TRUE(form2->isVisible());
    EXPECT_EQ(aufrufe.size(), gezeichnet);
    EXPECT_EQ(form2->Image1->Picture, vorher);
}

TEST_F(Fenster, ClickOnTheGraphAfterTheMenuEntryBringsTheMainWindowBackInPlace)
{
    erstellen();
    zeigen();
    form1->Schaubild1->trigger();
    ASSERT_FALSE(form1->isVisible());
    // After the menu entry has hidden the main window, a click anywhere on the graph shows it at
    // the same (318,163) position used after clicks on a drawing.
    QTest::mouseClick(form2->Image1, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(form1->isVisible());
    EXPECT_EQ(form1->pos(), QPoint(318, 163));
}

TEST_F(Fenster, XShowsTheMainWindowTopLeftWithItsNoteOnlyOnce)
{
    erstellen();
    zeigen();
    form1->Schaubild1->trigger();
    ASSERT_FALSE(form1->isVisible());

    QTest::mouseClick(form2->Bx, Qt::LeftButton);
    EXPECT_TRUE(form1->isVisible());
    EXPECT_EQ(form1->pos(), QPoint(0, 0));
    EXPECT_EQ(meldungen,
              std::vector<std::string>{"Das Men\xFC wird mit \"KLick auf beliebige Stelle des "
                                       "Schaubildes\" an der alten Stelle eingeblendet."});
    // HinweisGezeigt records that the note was given. A second click on X shows the hidden window
    // again but adds no second message to meldungen.
    EXPECT_TRUE(HinweisGezeigt);

    form1->hide();
    QTest::mouseClick(form2->Bx, Qt::LeftButton);
    EXPECT_TRUE(form1->isVisible());
    EXPECT_EQ(meldungen.size(), 1u);

    // The main window stays where X put it, also across drawings.
    QTest::keyClick(form1->ComboBox1, Qt::Key_Return);
    EXPECT_EQ(form1->pos(), QPoint(0, 0));
}

// Each way the graph shows the main window brings a minimised one back.
TEST_F(Fenster, ShowingTheMainWindowFromTheGraphRestoresItWhenMinimised)
{
    // Each case is a different way back to the main window. Before each one the loop minimises the
    // window, and Sichtbar must follow that state: false while minimised, true once the window is
    // restored.
    struct Case {
        const char* name;
        std::function<void()> zeigen;
    };
    const Case cases[] = {
        {"click on the graph",
         [this] { QTest::mouseClick(form2->Image1, Qt::LeftButton, {}, QPoint(300, 300)); }},
        {"X", [this] { QTest::mouseClick(form2->Bx, Qt::LeftButton); }},
        {"end of a drawing", [this] { form1->Schaubild1Click(nullptr); }},
    };
    erstellen();
    zeigen();
    setzeTerm("x");
    // A drawing is made first, so the graph window is shown and can be clicked in every case.
    QTest::keyClick(form1->ComboBox1, Qt::Key_Return);
    for (const auto& c : cases) {
        form1->showMinimized();
        ASSERT_TRUE(form1->isMinimized());
        EXPECT_FALSE(form1->Sichtbar()) << c.name;
        c.zeigen();
        EXPECT_TRUE(form1->isVisible()) << c.name;
        EXPECT_FALSE(form1->isMinimized()) << c.name;
        EXPECT_TRUE(form1->Sichtbar()) << c.name;
    }
}
