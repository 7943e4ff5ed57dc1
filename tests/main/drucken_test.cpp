// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the graph: which lines reach the page, how, and what a missing
// printer or a failing drawing leaves behind.
#include "Fenster.h"
#include "GedruckteSeite.h"
#include "tests/plot/Golden.h"

#include "evaluator/mathKern.h"
#include "platform/PlatformError.h"

#include <QCheckBox>
#include <QFile>
#include <QPrinter>

#include <algorithm>
#include <cstdlib>

namespace {

// The expected values of one recorded plot call on the page: whether it draws a derivative, which
// term line it draws, its pen width, and whether it writes the caption. The table test compares
// these field by field against the PlotAufruf entries in order.
struct Gedruckt {
    bool ableitung;
    std::string zeile;
    int stiftBreite;
    bool mitTerm;
};

// Sets a check box with its signals blocked, so no slot connected to the box runs. The print
// command later reads only the checked state.
void setzeStill(QCheckBox* box, bool an)
{
    box->blockSignals(true);
    box->setChecked(an);
    box->blockSignals(false);
}

} // namespace

TEST_F(Fenster, PrintingDrawsTheLinesOnOnePageInTheirOrder)
{
    // One case: which menu entry is used, the two check boxes, the list and term before printing,
    // the plot calls expected in order, and the list expected afterwards.
    struct Fall {
        const char* name;
        bool mitText;
        bool alle;
        bool ableitung;
        Liste liste;
        const char* term;
        std::vector<Gedruckt> gedruckt;
        Liste listeDanach;
    };
    // With alle set, a non-blank term is merged at the front of the list (x^2 then x), and only
    // the first line gets the caption. A blank term adds nothing. With ableitung set, each line is
    // preceded by its derivative at pen width 1, and the caption stays on the line itself rather
    // than the derivative.
    const Fall faelle[] = {
        {"with text", true, false, false, {"x"}, "x^2", {{false, "x^2", 2, true}}, {"x"}},
        {"without text", false, false, false, {"x"}, "x^2", {{false, "x^2", 2, false}}, {"x"}},
        {"term untrimmed, list untouched",
         true,
         false,
         false,
         {},
         "  x^2  ",
         {{false, "  x^2  ", 2, true}},
         {}},
        {"all: merged first, caption once",
         true,
         true,
         false,
         {"x"},
         "x^2",
         {{false, "x^2", 2, true}, {false, "x", 2, false}},
         {"x^2", "x"}},
        {"all with a blank term",
         true,
         true,
         false,
         {"x", "x^3"},
         "",
         {{false, "x", 2, true}, {false, "x^3", 2, false}},
         {"x", "x^3"}},
        {"all of nothing", true, true, true, {}, "", {}, {}},
        {"derivative thinner, before its line",
         true,
         false,
         true,
         {},
         "x^2",
         {{true, "x^2", 1, false}, {false, "x^2", 2, true}},
         {}},
        {"all with derivatives",
         false,
         true,
         true,
         {"x"},
         "x^2",
         {{true, "x^2", 1, false},
          {false, "x^2", 2, false},
          {true, "x", 1, false},
          {false, "x", 2, false}},
         {"x^2", "x"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case builds fresh windows and resets the job counter and the recorded calls. The
        // windows are destroyed at the end of the loop, so no state carries over to the next case.
        erstellen();
        form1->FunktionslisteSetzen(f.liste);
        setzeTerm(f.term);
        setzeStill(form1->CBAlle, f.alle);
        setzeStill(form1->CBAbleitung, f.ableitung);
        druckauftraege = 0;
        aufrufe.clear();

        (f.mitText ? form1->SchaubilddruckenmitText1 : form1->Schaubilddrucken1)->trigger();

        // Even a case with nothing to draw, such as an empty list with a blank term, still opens
        // exactly one job.
        EXPECT_EQ(druckauftraege, 1);
        ASSERT_EQ(aufrufe.size(), f.gedruckt.size());
        for (size_t i = 0; i < aufrufe.size(); ++i) {
            const PlotAufruf& a = aufrufe[i];
            const Gedruckt& g = f.gedruckt[i];
            EXPECT_EQ(a.Ableitung, g.ableitung) << i;
            EXPECT_EQ(a.Zeile, g.zeile) << i;
            EXPECT_EQ(a.StiftBreite, g.stiftBreite) << i;
            EXPECT_EQ(a.MitTerm, g.mitTerm) << i;
            EXPECT_EQ(a.StiftStil, TPenStyle::psSolid) << i;
            EXPECT_EQ(a.Farbe, clBlack) << i;
            // The 4800 x 6800 page.
            EXPECT_EQ(a.Links, 480) << i;
            EXPECT_EQ(a.Breite, 3792) << i;
            EXPECT_EQ(a.Hoehe, 2985) << i;
            EXPECT_EQ(a.ProEinheit, 100) << i;
        }
        // The merge into the list remains after printing, while the term field keeps its text
        // unchanged, including surrounding spaces.
        EXPECT_EQ(form1->Funktionsliste(), f.listeDanach);
        EXPECT_EQ(term(), f.term);
        EXPECT_TRUE(fehler.empty());
        form2.reset();
        form1.reset();
    }
}

TEST_F(Fenster, PrintingLeavesBothWindowsAndTheLastErrorAlone)
{
    erstellen();
    zeigen();
    setzeTerm("ln(0-1)");
    // An old error text is planted so the test can show that printing neither clears nor
    // overwrites it. Drawing on screen, by contrast, empties it first.
    FehlerText = "alter Fehler";
    form1->Schaubilddrucken1->trigger();
    EXPECT_EQ(aufrufe.size(), 1u);
    EXPECT_TRUE(form1->isVisible());
    // Printing does not show the graph window.
    EXPECT_FALSE(form2->isVisible());
    EXPECT_EQ(FehlerText, "alter Fehler");
}

TEST_F(Fenster, PrintedPageIsBlackWithTheCaptionOnceAtItsPlace)
{
    erstellen(false);
    form1->FunktionslisteSetzen({"x"});
    setzeTerm("x^2");
    setzeStill(form1->CBAlle, true);
    setzeStill(form1->CBAbleitung, true);
    form1->SchaubilddruckenmitText1->trigger();

    // Collects every text written, and the width of every black line, from the recorded page
    // operations.
    std::vector<RecordingCanvas::Operation> texte;
    std::vector<int> strichBreiten;
    for (const auto& op : seite.operations()) {
        if (op.kind == RecordingCanvas::Kind::TextOut)
            texte.push_back(op);
        if (op.kind == RecordingCanvas::Kind::LineTo && op.pen.Color == clBlack)
            strichBreiten.push_back(op.pen.Width);
    }
    // Only texts that begin with f(x)= count as captions. With two lines plus derivatives on the
    // page, exactly one caption must appear, and it must be for the term.
    std::vector<RecordingCanvas::Operation> titel;
    for (const auto& t : texte)
        if (t.text.rfind("f(x)=", 0) == 0)
            titel.push_back(t);
    // Worked position for the caption: the frame width 3792 / 4 = 948, plus the left edge at 480;
    // the frame height 2985 * 5 % = 149.25, cut to 149.
    ASSERT_EQ(titel.size(), 1u);
    EXPECT_EQ(titel[0].text, "f(x)=x^2");
    // A quarter of the frame right of its left edge, 5 % of its height down.
    EXPECT_EQ(titel[0].a, (TPoint{948 + 480, 149}));
    EXPECT_EQ(titel[0].font.Color, clBlack);
    EXPECT_EQ(titel[0].font.Size, 12);
    for (const auto& t : texte)
        EXPECT_EQ(t.font.Color, clBlack) << t.text;

    // Lines with pen 2, derivatives with pen 1, and nothing else in black.
    ASSERT_FALSE(strichBreiten.empty());
    // Both widths must occur, since both check boxes are on: 1 from a derivative and 2 from a
    // line.
    EXPECT_NE(std::find(strichBreiten.begin(), strichBreiten.end(), 1), strichBreiten.end());
    EXPECT_NE(std::find(strichBreiten.begin(), strichBreiten.end(), 2), strichBreiten.end());
    for (int b : strichBreiten)
        EXPECT_TRUE(b == 1 || b == 2) << b;
    // The grid: the first dotted line at the frame's left edge, full frame height.
    const auto gitter =
        std::find_if(seite.operations().begin(), seite.operations().end(), [](const auto& op) {
            // A dotted pen marks the grid. The first such segment must run down the frame's left
            // edge from 0 to the frame height 2985, in silver, which keeps it out of the black
            // strokes checked above.
            return op.kind == RecordingCanvas::Kind::LineTo && op.pen.Style == TPenStyle::psDot;
        });
    ASSERT_NE(gitter, seite.operations().end());
    EXPECT_EQ(gitter->a, (TPoint{480, 0}));
    EXPECT_EQ(gitter->b, (TPoint{480, 2985}));
    EXPECT_EQ(gitter->pen.Color, clSilver);
}

TEST_F(Fenster, WithoutAPrinterTheErrorBoxSaysSoAndNothingChanges)
{
    // The real printer, with no scheduler to be found.
    replacePrinter(vorigerDrucker);
    unsetenv("LPDEST");
    unsetenv("PRINTER");
    // Points CUPS at a socket path in the test folder that nothing creates, so the printer lookup
    // finds no scheduler.
    setenv("CUPS_SERVER", (ordner.path() + "/kein-cups.sock").toLocal8Bit().constData(), 1);
    erstellen();
    form1->FunktionslisteSetzen({"x"});
    setzeTerm("x^2");
    setzeStill(form1->CBAlle, true);

    form1->SchaubilddruckenmitText1->trigger();

    // The missing printer is reported once and stops the command before any plotting and before
    // the term is merged into the list.
    EXPECT_EQ(fehler, std::vector<std::string>{noPrinterText});
    EXPECT_EQ(noPrinterText, "Es ist kein Drucker bereit. Es wurde nichts gedruckt.");
    EXPECT_TRUE(aufrufe.empty());
    EXPECT_EQ(form1->Funktionsliste(), Liste{"x"}) << "not merged";
    // Clears the variable so the missing socket does not carry over into later tests of the same
    // process.
    unsetenv("CUPS_SERVER");
}

// A PDF file in a folder that does not exist cannot be opened, so printPage must throw
// PlatformError with the no-printer text without ever calling the drawing function.
TEST(printPage, APrinterThatCannotBeginRaisesBeforeDrawing)
{
    QPrinter drucker;
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(QStringLiteral("/nicht/vorhanden/seite.pdf"));
    bool gezeichnet = false;
    try {
        printPage(drucker, [&](TCanvas&, int, int) { gezeichnet = true; });
        ADD_FAILURE() << "no error";
    } catch (const PlatformError& e) {
        EXPECT_EQ(e.what(), noPrinterText);
    }
    EXPECT_FALSE(gezeichnet);
}

namespace {

// A PDF printer in a folder of the test's own.
class PdfDruck : public Fenster {
protected:
    // Replaces the program's printer with printPage on a PDF QPrinter that writes into the test
    // folder. Each job therefore ends as a file that can be rendered and inspected.
    void SetUp() override
    {
        Fenster::SetUp();
        pdf = ordner.path() + "/seite.pdf";
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pdf);
        replacePrinter([this](const PageDrawing& zeichnen) { printPage(drucker, zeichnen); });
    }

    // Renders the written PDF page to an image, using a path prefix in the test folder for the
    // output.
    QImage gerendert() { return GerendertePdfSeite(pdf, ordner.path() + "/seite"); }

    QString pdf;
    QPrinter drucker;
};

} // namespace

TEST_F(PdfDruck, RealPageShowsTheGridAndTheCurveWhereTheFrameLies)
{
    erstellen(false);
    setzeTerm("x");
    form1->SchaubilddruckenmitText1->trigger();
    ASSERT_TRUE(fehler.empty());

    // The expected rectangle is the printer's paint area in its own pixels, which is where the
    // frame should lie.
    PruefeSeiteMitGeradeX(gerendert(), drucker.pageLayout().paintRectPixels(drucker.resolution()));
}

TEST_F(PdfDruck, PrintedPageOfAListWithDerivativesIsUnchanged)
{
    erstellen(false);
    form1->FunktionslisteSetzen({"x^2", "Kreis 1 2 1/2", "1/x [0,5;4]"});
    setzeTerm("1/3*x^3-3*x");
    setzeStill(form1->CBAlle, true);
    setzeStill(form1->CBAbleitung, true);
    form1->SchaubilddruckenmitText1->trigger();
    ASSERT_TRUE(fehler.empty());
    // The page is compared against a stored reference image, so any change in how the three list
    // lines, the term or their derivatives are drawn shows up as a difference.
    EXPECT_TRUE(GleichWieGolden(gerendert(), "druckseite.png"));
}

TEST_F(PdfDruck, AFailedDrawingStillEndsTheJobSoTheNextOneWorks)
{
    erstellen(false);
    setzeTerm("x");
    // Every plot call raises the floating-point overflow error, so the drawing fails while a print
    // job is open.
    form1->PlotRoutine = [](auto&&...) { Gleitkommaueberlauf(); };
    form1->Schaubilddrucken1->trigger();
    EXPECT_EQ(fehler, std::vector<std::string>{GleitkommaueberlaufText});
    // The printer must not be left active, and the file must end with %%EOF, showing that the job
    // was finished despite the error.
    EXPECT_FALSE(drucker.printerState() == QPrinter::Active);
    QFile ersteSeite(pdf);
    ASSERT_TRUE(ersteSeite.open(QIODevice::ReadOnly)) << "the job was ended";
    EXPECT_TRUE(ersteSeite.readAll().trimmed().endsWith("%%EOF"));

    // With the real plot routine back, the error list stays at one entry. The rendered page has
    // the A4 size at 96 dpi, 210 and 297 mm giving 794 x 1123 pixels, which shows that the second
    // job began and completed.
    form1->PlotRoutine = ZeichneSchaubild;
    form1->Schaubilddrucken1->trigger();
    EXPECT_EQ(fehler.size(), 1u) << "the next job began";
    EXPECT_EQ(gerendert().size(), QSize(794, 1123));
}
