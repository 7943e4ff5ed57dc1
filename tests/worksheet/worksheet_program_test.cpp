// schaubild-export's worksheet pictures as files: curves read back from the
// TikZ and the SVG against the exact function at true size, the TikZ file
// compiled by pdflatex, the PNG's and the PDF's properties, and the exit
// status of school functions and of real errors.
#include "tests/export/RunExport.h"
#include "tests/support/Prozesse.h"
#include "tests/support/TestLocales.h"
#include "tests/worksheet/Dateiteile.h"
#include "tests/worksheet/Kurvenpruefung.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

namespace {

// Beside the tolerance: the files' rounding to a thousandth of a millimetre.
constexpr double erlaubtMm = 0.05 + 0.002;

struct Kurve {
    std::string term;
    ExakteKurve f;
};

const Kurve kubisch{"1/3*x^3-3*x", [](double x) { return x * x * x / 3 - 3 * x; }};
const Kurve sinus{"sin(3*x)", [](double x) { return std::sin(3 * x); }};
const Kurve wurzel{"sqrt(x+4)", [](double x) { return std::sqrt(x + 4); }};

class Arbeitsblatt : public testing::Test {
protected:
    TestFolder folder;

    // Run in the English locale: the worksheet's numbers keep their comma.
    RunOutcome Export(std::vector<std::string> argumente)
    {
        return runExport(
            argumente, {.folder = folder.path(), .environment = {"LC_ALL=" + testLocale("en_US")}});
    }

    std::string Erzeugt(std::vector<std::string> argumente, const std::string& datei)
    {
        argumente.insert(argumente.end(), {"-o", datei});
        const RunOutcome r = Export(argumente);
        EXPECT_EQ(r.status, 0) << r.standardError;
        EXPECT_EQ(r.standardError, "");
        return fileBytes(folder / datei);
    }

    // A tool run in the test's folder.
    Ergebnis Befehl(std::vector<std::string> argumente)
    {
        Aufruf aufruf{std::move(argumente)};
        aufruf.ordner = folder.path();
        return fuehreAus(aufruf);
    }
};

} // namespace

TEST_F(Arbeitsblatt, TikzCurvesLieOnTheExactCurveAtTrueSize)
{
    struct Fall {
        std::vector<std::string> optionen;
        double mmJeX, mmJeY;
    };
    for (const Fall& fall :
         {Fall{{}, 10, 10}, Fall{{"--einheit-cm", "2:0,5", "--x", "-4:4"}, 20, 5},
          Fall{{"--einheit-cm=0.7"}, 7, 7}}) {
        SCOPED_TRACE(testing::PrintToString(fall.optionen));
        std::vector<std::string> argumente = fall.optionen;
        argumente.insert(argumente.end(), {kubisch.term, sinus.term, wurzel.term});
        const std::string tex = Erzeugt(argumente, "bild.tex");
        EXPECT_NE(tex.find("[x=" + std::to_string(int(fall.mmJeX)) + ".000mm"), std::string::npos);
        const std::vector<std::vector<Punkt>> kurven = TikzKurven(tex);
        ASSERT_EQ(kurven.size(), 3u);
        // In the file's coordinates, which are the function's; at true size in mm.
        const Abbildung mm{{0, 0}, fall.mmJeX, fall.mmJeY, -1e9, 1e9};
        const Kurve* erwartet[] = {&kubisch, &sinus, &wurzel};
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(erwartet[i]->term);
            std::vector<Punkt> zug;
            for (const Punkt& p : kurven[i])
                zug.push_back(mm.aufBlatt(p.x, p.y));
            EXPECT_GT(zug.size(), 20u);
            EXPECT_LE(GroessteAbweichung(zug, erwartet[i]->f, mm), erlaubtMm);
        }
        // sqrt(x+4) starts at x = -4, as far as it is defined.
        EXPECT_NEAR(kurven[2].front().x, -4, 0.0001);
    }
}

TEST_F(Arbeitsblatt, SvgCurvesLieOnTheExactCurveOnePathPerPiece)
{
    const std::string svg = Erzeugt({kubisch.term, "1/x"}, "bild.svg");
    const std::string rahmen = Elemente(svg, "rect").front();
    // The section from -8 to 8 and -6 to 6, 1 cm per unit, y downwards.
    const double links = std::stod(Attribut(rahmen, "x"));
    const double oben = std::stod(Attribut(rahmen, "y"));
    EXPECT_EQ(Attribut(rahmen, "width"), "160.000");
    EXPECT_EQ(Attribut(rahmen, "height"), "120.000");
    const Abbildung mm{{links + 80, oben + 60}, 10, -10, -1e9, 1e9};

    std::vector<std::string> kurven;
    for (const std::string& p : Elemente(svg, "path"))
        if (!Attribut(p, "clip-path").empty())
            kurven.push_back(Attribut(p, "d"));
    // The cubic, and 1/x in two pieces.
    ASSERT_EQ(kurven.size(), 3u);
    for (const std::string& d : kurven)
        EXPECT_EQ(SvgZuege(d).size(), 1u);
    EXPECT_LE(GroessteAbweichung(SvgZuege(kurven[0]).front(), kubisch.f, mm), erlaubtMm);
    for (const std::string& d : {kurven[1], kurven[2]})
        EXPECT_LE(GroessteAbweichung(
                      SvgZuege(d).front(), [](double x) { return 1 / x; }, mm),
                  erlaubtMm);
    // The cubic runs beyond the section's top and bottom, cut off by the
    // clip path of the section.
    EXPECT_GT(SvgZuege(kurven[0]).front().front().y, oben + 120);
    EXPECT_LT(SvgZuege(kurven[0]).front().back().y, oben);
    EXPECT_NE(svg.find("<clipPath id=\"ausschnitt\"><rect"), std::string::npos);
    // No piece of 1/x crosses its pole.
    EXPECT_LT(SvgZuege(kurven[1]).front().back().x, links + 80);
    EXPECT_GT(SvgZuege(kurven[2]).front().front().x, links + 80);
}

TEST_F(Arbeitsblatt, SvgHasOneGridATrueSizeAndAGenericFont)
{
    const std::string svg = Erzeugt({"x^2", "x^3", "--ableitung", "--karo"}, "bild.svg");
    // 179 x 136 mm, rounded up to whole points (508 x 386).
    EXPECT_NE(svg.find("width=\"179.211mm\" height=\"136.172mm\""), std::string::npos);
    const std::vector<std::string> pfade = Elemente(svg, "path");
    // Grid, axes, four curves, two arrowheads.
    EXPECT_EQ(pfade.size(), 8u);
    const std::string gitter = Attribut(pfade.front(), "d");
    EXPECT_EQ(SvgZuege(gitter).size(), 33u + 25u); // 5 mm checks across 16 x 12 cm
    const std::string schrift = Attribut(Elemente(svg, "g").front(), "font-family");
    EXPECT_TRUE(schrift.ends_with(", sans-serif")) << schrift;
    // Labels with a real minus sign and, under any locale, a decimal comma.
    EXPECT_NE(svg.find(">\u22123</text>"), std::string::npos);
    const std::string fein = Erzeugt({"x", "--einheit-cm", "4", "--x=-1:1"}, "fein.svg");
    EXPECT_NE(fein.find(">\u22120,4</text>"), std::string::npos);
}

TEST_F(Arbeitsblatt, DashPatternsTellCurvesApart)
{
    const auto striche = [](const std::string& svg) {
        std::vector<std::pair<std::string, std::string>> stifte;
        for (const std::string& p : Elemente(svg, "path"))
            if (!Attribut(p, "clip-path").empty())
                stifte.emplace_back(Attribut(p, "stroke"), Attribut(p, "stroke-dasharray"));
        return stifte;
    };
    const auto farbig = striche(Erzeugt({"--ableitung", "x^2", "x"}, "farbig.svg"));
    ASSERT_EQ(farbig.size(), 4u); // f', f, g', g
    EXPECT_EQ(farbig[0].first, farbig[1].first);
    EXPECT_NE(farbig[0].second, "");
    EXPECT_EQ(farbig[1].second, "");
    EXPECT_NE(farbig[1].first, farbig[3].first);

    const auto schwarz =
        striche(Erzeugt({"--schwarzweiss", "--linienbreite", "0,3", "x", "x+1", "x+2"}, "sw.svg"));
    ASSERT_EQ(schwarz.size(), 3u);
    std::set<std::string> muster;
    for (const auto& [farbe, strich] : schwarz) {
        EXPECT_EQ(farbe, "#000000");
        muster.insert(strich);
    }
    EXPECT_EQ(muster.size(), 3u);
    EXPECT_NE(fileBytes(folder / "sw.svg").find("stroke-width=\"0.300\""), std::string::npos);
}

TEST_F(Arbeitsblatt, TikzCompilesWithPdflatexAndTakesTheTeachersCoordinates)
{
    Erzeugt({"--namen", "--ableitung", "1/3*x^3-3*x", "ln(x)", "Kreis 1 1 0,1"}, "bild.tex");
    writeBytes(folder / "blatt.tex",
               "\\documentclass{article}\n\\usepackage{tikz}\n\\begin{document}\n"
               "\\input{bild.tex}\n\\end{document}\n");
    ASSERT_EQ(
        Befehl({"pdflatex", "-interaction=nonstopmode", "-halt-on-error", "blatt.tex"}).status, 0)
        << fileBytes(folder / "blatt.log");
    EXPECT_EQ(fileBytes(folder / "blatt.pdf").substr(0, 5), "%PDF-");
    const std::string tex = fileBytes(folder / "bild.tex");
    EXPECT_NE(tex.find("{$-2$}"), std::string::npos);
    EXPECT_NE(tex.find("{$f'$}"), std::string::npos);
    // The disc of "Kreis 1 1" at (1,1) of the graph.
    EXPECT_NE(tex.find("(1.0000,1.0000) circle"), std::string::npos);
}

TEST_F(Arbeitsblatt, PngIsSmoothOnWhiteAndKnowsItsSize)
{
    const std::string png = Erzeugt({"x^2"}, "bild.png");
    // pHYs: 150 dpi are 5906 pixels per metre, both ways, unit metre.
    EXPECT_EQ(PngChunk(png, "pHYs"), std::string("\0\0\x17\x12\0\0\x17\x12\x01", 9));
    const QImage bild(QString::fromStdString(folder / "bild.png"));
    ASSERT_FALSE(bild.isNull());
    EXPECT_EQ(bild.width(), 1059); // 179,2 mm
    // White up to the last pixels, which the picture covers only in part.
    for (const QPoint ecke : {QPoint(2, 2), QPoint(bild.width() - 1, bild.height() - 1)})
        EXPECT_EQ(bild.pixel(ecke), qRgb(255, 255, 255));
    // Anti-aliased: shades between the curve's colour and white along it.
    std::set<QRgb> farben;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            farben.insert(bild.pixel(x, y));
    EXPECT_GT(farben.size(), 50u);

    Erzeugt({"x^2", "--transparent"}, "durchsichtig.png");
    const QImage durchsichtig(QString::fromStdString(folder / "durchsichtig.png"));
    EXPECT_EQ(qAlpha(durchsichtig.pixel(2, 2)), 0);
}

TEST_F(Arbeitsblatt, PdfHasTrueSizeAndEmbeddedSubsetFonts)
{
    Erzeugt({"x^2", "--namen"}, "bild.pdf");
    const Ergebnis pdffonts = Befehl({"pdffonts", "bild.pdf"});
    const Ergebnis pdfinfo = Befehl({"pdfinfo", "bild.pdf"});
    ASSERT_EQ(pdffonts.status, 0);
    ASSERT_EQ(pdfinfo.status, 0);
    const std::string& fonts = pdffonts.ausgabe;
    EXPECT_TRUE(std::regex_search(fonts, std::regex("\n[A-Z]{6}\\+\\S+ .* yes yes "))) << fonts;
    // 179 x 136 mm, rounded up to whole points.
    EXPECT_NE(pdfinfo.ausgabe.find("Page size:       508 x 386 pts"), std::string::npos)
        << pdfinfo.ausgabe;
    // A file the renderer reads without complaint.
    const Ergebnis pdftoppm = Befehl({"pdftoppm", "-r", "20", "-png", "bild.pdf", "seite"});
    EXPECT_EQ(pdftoppm.status, 0);
    EXPECT_EQ(pdftoppm.fehlerausgabe, "");
}

TEST_F(Arbeitsblatt, ExitStatus)
{
    struct Fall {
        const char* name;
        std::vector<std::string> argumente;
        int status;
        std::string fehler;
    };
    const std::string programm = "schaubild-export: ";
    const Fall faelle[] = {
        {"undefined at points", {"1/x", "ln(x)", "sqrt(x)", "tan(x)", "int(x)"}, 0, ""},
        {"a syntax error", {"x", "foo(x)"}, 1, programm + "Letzter Fehler: Syntaxf. in foo(x)\n"},
        {"undefined in the whole section",
         {"--x", "-5:-1", "ln(x)"},
         1,
         programm + "Letzter Fehler: Logarithmus von -1\n"},
        {"a section the wrong way round",
         {"--x", "3:1", "x"},
         2,
         programm +
             "ungültiger Ausschnitt „3:1“: erwartet VON:BIS mit VON kleiner als BIS, etwa -4:4 "
             "oder "
             "-0,5:2,5\n"},
        {"a section beyond any paper",
         {"--einheit-cm", "50", "x"},
         2,
         programm +
             "der Ausschnitt wäre länger als 500 cm; kleiner mit --x, --y oder "
             "--einheit-cm\n"},
        {"also when short unit lengths make it",
         {"--lex", "1/100", "x"},
         2,
         programm +
             "der Ausschnitt wäre länger als 500 cm; kleiner mit --x, --y oder "
             "--einheit-cm\n"},
        {"a screen option",
         {"--pixel", "800x600", "x"},
         2,
         programm + "„--pixel“ gilt nur mit --stil bildschirm\n"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        std::vector<std::string> argumente = fall.argumente;
        argumente.insert(argumente.end(), {"-o", "bild.svg"});
        std::filesystem::remove(folder / "bild.svg");
        const RunOutcome r = Export(argumente);
        EXPECT_EQ(r.status, fall.status);
        EXPECT_EQ(r.standardError, fall.fehler);
        // Written unless the call was wrong.
        EXPECT_EQ(fileBytes(folder / "bild.svg").empty(), fall.status == 2);
    }
}

TEST_F(Arbeitsblatt, WildCurvesGiveSmallFilesThatCompile)
{
    // A band instead of millions of points: far below the 100 MB of a point
    // for every swing.
    struct Fall {
        std::vector<std::string> argumente;
        std::size_t hoechstens;
    };
    for (const Fall& fall : {Fall{{"sin(10^5*x)"}, 1000000}, Fall{{"sin(x^10)"}, 1000000},
                             Fall{{"--mx", "10^14", "sin(x)"}, 100000},
                             Fall{{"--x", "100000000000000:100000000000001", "sin(x)"}, 100000}}) {
        SCOPED_TRACE(testing::PrintToString(fall.argumente));
        EXPECT_LE(Erzeugt(fall.argumente, "wild.svg").size(), fall.hoechstens);
    }

    // sin(1/x) at 4 cm per unit compiles within TeX's default memory.
    Erzeugt({"--einheit-cm", "4", "--x", "-1:1", "sin(1/x)"}, "wild.tex");
    writeBytes(folder / "blatt.tex",
               "\\documentclass{article}\n\\usepackage{tikz}\n\\begin{document}\n"
               "\\input{wild.tex}\n\\end{document}\n");
    ASSERT_EQ(
        Befehl({"pdflatex", "-interaction=nonstopmode", "-halt-on-error", "blatt.tex"}).status, 0)
        << fileBytes(folder / "blatt.log");
}
