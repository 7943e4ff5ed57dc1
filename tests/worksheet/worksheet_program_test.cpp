// SPDX-License-Identifier: GPL-3.0-or-later
// schaubild-export's worksheet pictures as files: curves read back from the
// TikZ and the SVG against the exact function at true size, the TikZ file
// compiled by pdflatex, the PNG's and the PDF's properties, and the exit
// status of school functions and of real errors.
#include "tests/support/Prozesse.h"
#include "tests/support/RunExport.h"
#include "tests/support/TestLocales.h"
#include "tests/worksheet/Dateiteile.h"
#include "tests/worksheet/Kurvenpruefung.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <regex>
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
        return FuehreAus(aufruf);
    }

    // A document with `pakete` in its preamble that inputs the figure
    // `figur`, compiled by pdflatex into blatt.pdf; its log when that fails.
    testing::AssertionResult Uebersetzt(const std::string& figur,
                                        const std::string& pakete = "\\usepackage{tikz}\n")
    {
        writeBytes(folder / "blatt.tex",
                   "\\documentclass{article}\n" + pakete + "\\begin{document}\n\\input{" + figur +
                       "}\n\\end{document}\n");
        if (Befehl({"pdflatex", "-interaction=nonstopmode", "-halt-on-error", "blatt.tex"})
                .status == 0)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << fileBytes(folder / "blatt.log");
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
                zug.push_back(mm.AufBlatt(p.x, p.y));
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
    ASSERT_TRUE(Uebersetzt("bild.tex"));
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
             "ungültiger Ausschnitt „3:1“: erwartet VON:BIS mit VON kleiner als BIS, etwa -4:4, "
             "-0,5:2,5 oder -2*Pi:2*Pi\n"},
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
        {"a section narrower than 1 mm on paper",
         {"--x", "1:1,000000000000001", "x"},
         2,
         programm +
             "der Ausschnitt wäre schmaler als 1 mm; größer mit --x, --y oder --einheit-cm\n"},
        {"a large number written as a term",
         {"--x", "-1e9:1e9", "x"},
         2,
         programm +
             "der Ausschnitt wäre länger als 500 cm; kleiner mit --x, --y oder "
             "--einheit-cm\n"},
        {"a term over the evaluator's limit",
         {"x", "1" + std::string(1000, '+') + "1"},
         2,
         programm +
             "die Zeile „1+++++++++++++++++++…“ hat einen zu langen Term: Term zu lang (mehr als "
             "1000 Zeichen)\n"},
        {"a line break in a name",
         {"--namen=f,a\nb", "x"},
         2,
         programm +
             "der 2. Name bei --namen enthält ein Steuerzeichen oder einen Zeilenumbruch; ein Name "
             "ist eine Zeile Text\n"},
        {"a name without room is reported, the picture written",
         {"--x", "0:1", "--y", "0:1", "--namen=Gewinnfunktion1", "x"},
         0,
         programm +
             "kein Platz für den Namen „Gewinnfunktion1“ im Ausschnitt; das Bild hat ihn "
             "nicht\n"},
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
    ASSERT_TRUE(Uebersetzt("wild.tex"));
}

TEST_F(Arbeitsblatt, AnyNameInEveryFormat)
{
    // TeX's and XML's own characters, umlauts, pi, a subscript; each on a
    // horizontal line of its own.
    const std::vector<std::string> namen = {"Erlös", "c{d",  "o\"p",   "f^2",  "~",
                                            "K_1",   "100%", "a&b<c>", "x#y$", "Größe",
                                            "π",     "S₁",   "b\\s",   "ÄÖÜß", "|t|"};
    std::string liste = "--namen=";
    for (std::size_t i = 0; i < namen.size(); ++i)
        liste += (i ? "," : "") + namen[i];
    // Half a centimetre a unit: the picture fits on the page of a document.
    std::vector<std::string> argumente{"--y", "-8:8", "--einheit-cm", "0,5", liste};
    for (std::size_t i = 0; i < namen.size(); ++i)
        argumente.push_back("(" + std::to_string(int(i) - 7) + ")");
    // What pdftotext gives back, compared: no blanks, the subscript as a
    // digit, and an umlaut that TeX sets as an accent over its letter
    // composed again (the same character to Unicode).
    const auto gelesen = [](std::string text) {
        std::erase(text, ' ');
        const std::pair<std::string, std::string> gleich[] = {
            {"₁", "1"},       {"a\u0308", "ä"}, {"o\u0308", "ö"}, {"u\u0308", "ü"},
            {"A\u0308", "Ä"}, {"O\u0308", "Ö"}, {"U\u0308", "Ü"}};
        for (const auto& [von, zu] : gleich)
            for (std::size_t at; (at = text.find(von)) != std::string::npos;)
                text.replace(at, von.size(), zu);
        return text;
    };

    Erzeugt(argumente, "namen.svg");
    const Ergebnis xmllint = Befehl({"xmllint", "--noout", "namen.svg"});
    EXPECT_EQ(xmllint.status, 0) << xmllint.fehlerausgabe;
    const std::string svg = fileBytes(folder / "namen.svg");
    EXPECT_NE(svg.find(">a&amp;b&lt;c&gt;</text>"), std::string::npos);
    EXPECT_NE(svg.find(">Erlös</text>"), std::string::npos);

    Erzeugt(argumente, "namen.pdf");
    const Ergebnis pdf = Befehl({"pdftotext", "namen.pdf", "-"});
    ASSERT_EQ(pdf.status, 0);
    for (const std::string& name : namen)
        EXPECT_NE(pdf.ausgabe.find(name), std::string::npos) << "PDF: " << name;

    Erzeugt(argumente, "namen.tex");
    Erzeugt(argumente, "namen.png");
    struct Dokument {
        const char* name;
        const char* pakete;
    };
    for (const Dokument& d :
         {Dokument{"plain", "\\usepackage{tikz}\n"},
          Dokument{"T1", "\\usepackage[T1]{fontenc}\n\\usepackage{tikz}\n"},
          Dokument{"ngerman", "\\usepackage[ngerman]{babel}\n\\usepackage{tikz}\n"},
          Dokument{"pgfplots, T1 and ngerman",
                   "\\usepackage[T1]{fontenc}\n\\usepackage[ngerman]{babel}\n"
                   "\\usepackage{pgfplots}\n\\pgfplotsset{compat=1.18}\n"}}) {
        SCOPED_TRACE(d.name);
        ASSERT_TRUE(Uebersetzt("namen.tex", d.pakete));
        const Ergebnis text = Befehl({"pdftotext", "blatt.pdf", "-"});
        ASSERT_EQ(text.status, 0);
        for (const std::string& name : namen)
            EXPECT_NE(gelesen(text.ausgabe).find(gelesen(name)), std::string::npos)
                << "TikZ: " << name << " in " << text.ausgabe;
    }
}

TEST_F(Arbeitsblatt, PiAxisInSvgAndTikz)
{
    const std::vector<std::string> argumente{"--x", "-2*Pi:2*Pi", "--pi-teilung", "2", "sin(x)"};
    const std::string svg = Erzeugt(argumente, "pi.svg");
    const std::string rahmen = Elemente(svg, "rect").front();
    // The section's left edge is -2 pi; a label centred under each tick.
    const double links = std::stod(Attribut(rahmen, "x"));
    for (const auto& [text, vielfaches] :
         {std::pair{"−3π/2", -1.5}, {"−π", -1.0}, {"π/2", 0.5}, {"3π/2", 1.5}}) {
        SCOPED_TRACE(text);
        const std::regex muster("<text x=\"([-0-9.]+)\"[^>]*text-anchor=\"middle\"[^>]*>" +
                                std::string(text) + "</text>");
        std::smatch m;
        ASSERT_TRUE(std::regex_search(svg, m, muster));
        EXPECT_NEAR(std::stod(m[1]), links + (vielfaches + 2) * std::numbers::pi * 10, 0.001);
    }
    const std::string tex = Erzeugt(argumente, "pi.tex");
    for (const auto& [tex_text, vielfaches] :
         {std::pair{"$-\\frac{3\\pi}{2}$", -1.5}, {"$-\\pi$", -1.0}, {"$\\frac{\\pi}{2}$", 0.5}}) {
        SCOPED_TRACE(tex_text);
        const std::size_t at = tex.find("{" + std::string(tex_text) + "}");
        ASSERT_NE(at, std::string::npos);
        const std::size_t ort = tex.rfind(" at (", at);
        EXPECT_NEAR(std::stod(tex.substr(ort + 5)), vielfaches * std::numbers::pi, 0.0001);
    }
}
