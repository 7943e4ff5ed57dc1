// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet picture built from list lines: section, axes, labels that
// keep clear of each other, curve pens, names and the errors that count.
#include "evaluator/mathKern.h"
#include "worksheet/BlattBauen.h"
#include "worksheet/Kurvenstile.h"
#include "worksheet/Textkasten.h"
#include "worksheet/TikzText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace {

// The same 0.05 goes to BlattBauen as both of its tolerances, so every test builds with one shared
// accuracy.
constexpr double blattToleranz = 0.05;

// Each list line becomes one drawing step; with ableitung it becomes two, the step flagged true
// first and then the plain one, so {"x^2", "x^3"} yields true x^2, false x^2, true x^3, false x^3,
// which is the f', f, g', g order the curve tests index into.
std::vector<ZeichenSchritt> Zeilen(const std::vector<std::string>& zeilen, bool ableitung = false)
{
    std::vector<ZeichenSchritt> schritte;
    for (const std::string& z : zeilen) {
        if (ableitung)
            schritte.push_back({true, z, false, false});
        schritte.push_back({false, z, false, false});
    }
    return schritte;
}

// Settings come before field texts here, while BlattBauen takes the field texts first; both
// default to empty.
GebautesBlatt Bauen(const std::vector<std::string>& zeilen, const BlattEinstellungen& e = {},
                    const Feldtexte& f = {}, bool ableitung = false)
{
    return BlattBauen(Zeilen(zeilen, ableitung), f, e, {blattToleranz, blattToleranz});
}

// Only paths with geschnitten set are collected; CirclesMarkTheirPoints expects grid, axes and
// discs to leave the result empty.
std::vector<const Pfad*> Kurven(const Blatt& b)
{
    std::vector<const Pfad*> kurven;
    for (const Pfad& p : b.pfade)
        if (p.geschnitten)
            kurven.push_back(&p);
    return kurven;
}

// The text with a hyphen for the minus sign.
std::string Text(const Beschriftung& t)
{
    // The minus sign U+2212 takes three bytes in UTF-8, so replacing bytes 0 to 3 swaps exactly
    // that prefix for one hyphen; a minus anywhere else stays.
    std::string text = t.text;
    if (text.starts_with("\u2212"))
        text.replace(0, 3, "-");
    return text;
}

// The label texts standing below the x axis (centred) or left of the y axis.
std::vector<std::string> Zahlen(const Blatt& b, Waagrecht w)
{
    // The axis names "x" and "y" are dropped so that only the tick labels of the chosen alignment
    // remain, converted by Text.
    std::vector<std::string> texte;
    for (const Beschriftung& t : b.texte)
        if (t.waagrecht == w && t.text != "x" && t.text != "y")
            texte.push_back(Text(t));
    return texte;
}

// Grey value with the 0.299, 0.587 and 0.114 luma weights, on the same scale as the colour
// channels.
double Grau(Farbe f) { return 0.299 * f.r + 0.587 * f.g + 0.114 * f.b; }

} // namespace

TEST(Blatt, SectionAndScale)
{
    // The expected section bounds, in units of the graph.
    struct Fall {
        const char* name;
        BlattEinstellungen e;
        Feldtexte f;
        double xVon, xBis, yVon, yBis;
    };
    BlattEinstellungen ausschnitt;
    ausschnitt.x = Spanne{-2.5, 4};
    ausschnitt.y = Spanne{-1, 0.5};
    ausschnitt.einheitXcm = 2;
    ausschnitt.einheitYcm = 0.5;
    // In the third case the settings' section and unit lengths win over the field texts "2", "2",
    // "9", "9".
    const Fall faelle[] = {
        {"default", {}, {}, -8, 8, -6, 6},
        {"unit lengths and centre", {}, {"2", "1/2", "3", "-1"}, -1, 7, -13, 11},
        {"section and unit options", ausschnitt, {"2", "2", "9", "9"}, -2.5, 4, -1, 0.5},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Blatt b = Bauen({"x"}, fall.e, fall.f).blatt;
        const Rechteck& a = b.ausschnitt;
        // Millimetres are units times centimetres per unit times 10; for the third case, 6,5 units
        // at 2 cm give 130 mm across and 1,5 units at 0,5 cm give 7,5 mm up.
        EXPECT_NEAR(a.rechts - a.links, (fall.xBis - fall.xVon) * fall.e.einheitXcm * 10, 1e-9);
        EXPECT_NEAR(a.oben - a.unten, (fall.yBis - fall.yVon) * fall.e.einheitYcm * 10, 1e-9);
        // Origin plus the section's lower bound times millimetres per unit must land on the
        // section's left and lower edges.
        EXPECT_NEAR(b.ursprung.x + fall.xVon * b.mmJeEinheitX, a.links, 1e-9);
        EXPECT_NEAR(b.ursprung.y + fall.yVon * b.mmJeEinheitY, a.unten, 1e-9);
        // The picture holds the section and room around it.
        EXPECT_GT(a.links, 5);
        EXPECT_GT(a.unten, 5);
        EXPECT_LT(a.rechts, b.breiteMm - 5);
        EXPECT_LT(a.oben, b.hoeheMm - 5);
    }
}

TEST(Blatt, GridLinesLieOnExactPositions)
{
    BlattEinstellungen karo;
    karo.karo = true;
    // Grid lines are 10 mm apart by default and 5 mm with karo.
    for (const auto& [e, abstand] : {std::pair{BlattEinstellungen{}, 10.0}, {karo, 5.0}}) {
        const Blatt b = Bauen({"x"}, e).blatt;
        // The grid is the first path.
        const Pfad& gitter = b.pfade.front();
        std::set<double> spalten;
        // Vertical strokes are those whose ends share an x; the set also merges duplicates and
        // sorts them.
        for (const auto& zug : gitter.zuege)
            if (zug.front().x == zug.back().x)
                spalten.insert(zug.front().x);
        // A 160 mm wide section has 160 / spacing + 1 columns: 17 at 10 mm, 33 at 5 mm.
        ASSERT_EQ(spalten.size(), std::size_t(160 / abstand + 1));
        // Starting one spacing before the first column lets the loop check the first gap like
        // every other.
        double vorige = *spalten.begin() - abstand;
        for (double s : spalten) {
            EXPECT_NEAR(s - vorige, abstand, 1e-9);
            vorige = s;
        }
    }
    // Edges at a decimal step that binary cannot hold exactly (0,6 = 3 steps
    // of 0,2) carry their grid line, tick and label too (at the right edge the
    // label gives way to the arrowhead).
    BlattEinstellungen dezimal;
    // At 4 cm per unit, 1,2 units span 48 mm: six steps of 8 mm, seven lines each way.
    dezimal.einheitXcm = 4;
    dezimal.einheitYcm = 4;
    dezimal.x = Spanne{-0.6, 0.6};
    dezimal.y = Spanne{-0.6, 0.6};
    const Blatt d = Bauen({"x"}, dezimal).blatt;
    EXPECT_EQ(d.pfade.front().zuege.size(), 14u) << "seven grid lines each way";
    // The second path holds the two axis lines first, then the ticks.
    EXPECT_EQ(d.pfade[1].zuege.size(), 2u + 14u) << "the axes and seven ticks on each";
    // Labels of the y axis are aligned right, standing to the axis' left.
    const std::vector<std::string> y = Zahlen(d, Waagrecht::Rechts);
    EXPECT_NE(std::find(y.begin(), y.end(), "0,6"), y.end()) << "the label at the top";

    BlattEinstellungen ohne;
    ohne.ohneGitter = true;
    // The first path is then the axes, in black.
    EXPECT_EQ(Bauen({"x"}, ohne).blatt.pfade.front().stift.farbe, Schwarz);
}

TEST(Blatt, LabelsHaveSignsAndDecimalCommas)
{
    const Blatt b = Bauen({"x"}).blatt;
    const std::vector<std::string> x = Zahlen(b, Waagrecht::Mitte);
    // The comparison goes through Text, so a leading U+2212 reads as a hyphen here.
    for (const char* erwartet : {"-7", "-1", "1", "7"})
        EXPECT_NE(std::find(x.begin(), x.end(), erwartet), x.end()) << erwartet;
    for (const Beschriftung& t : b.texte)
        EXPECT_EQ(t.text.find('-'), std::string::npos) << "the sign is a flag, not a hyphen";

    // 2 units at 4 cm per unit make an 80 mm wide section.
    BlattEinstellungen fein;
    fein.einheitXcm = 4;
    fein.x = Spanne{-1, 1};
    const std::vector<std::string> halbe = Zahlen(Bauen({"x"}, fein).blatt, Waagrecht::Mitte);
    // Steps of 0,2 units, 8 mm; 0 on the y axis left out.
    EXPECT_EQ(halbe,
              (std::vector<std::string>{"-1", "-0,8", "-0,6", "-0,4", "-0,2", "0,2", "0,4", "0,6",
                                        "0,8", "1"}));
}

// In TeX's math mode a bare comma is punctuation and adds a space: "0, 2".
TEST(Blatt, TikzSetsTheDecimalCommaWithoutASpace)
{
    BlattEinstellungen fein;
    fein.einheitXcm = 4;
    fein.x = Spanne{-1, 1};
    const std::string tex = TikzText(Bauen({"x"}, fein).blatt);
    // TeX sets the decimal comma as the braced {,} and the minus as a plain hyphen inside math
    // mode.
    for (const char* label : {"{$0{,}2$}", "{$-0{,}8$}", "{$1$}"})
        EXPECT_NE(tex.find(label), std::string::npos) << label;
    // No label may end in a comma without braces before its last digit.
    EXPECT_EQ(tex.find(",2$}"), std::string::npos) << "a bare comma";
}

TEST(Blatt, NoTwoTextsOverlapNorTheAxes)
{
    struct Fall {
        const char* name;
        BlattEinstellungen e;
    };
    BlattEinstellungen eng; // 1,6 mm per unit: ticks 8 mm apart every 5, labels up to "-120"
    eng.einheitXcm = 0.16;
    eng.einheitYcm = 0.16;
    eng.x = Spanne{-120, 120};
    eng.y = Spanne{-60, 60};
    BlattEinstellungen amRand; // the origin outside: axes along the left and lower edge
    amRand.x = Spanne{2, 12};
    amRand.y = Spanne{1, 5};
    BlattEinstellungen namen;
    namen.namen = true;
    // The same three curves are drawn in each case, 1/x adding a pole.
    const Fall faelle[] = {
        {"default", {}}, {"narrow", eng}, {"origin outside", amRand}, {"with names", namen}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Blatt b = Bauen({"x^2-3", "sin(x)", "1/x"}, fall.e).blatt;
        // More than six texts, so the pairwise check below has something to compare.
        ASSERT_GT(b.texte.size(), 6u);
        // Each unordered pair of texts is tested once, j running past i, with no margin allowed.
        for (std::size_t i = 0; i < b.texte.size(); ++i)
            for (std::size_t j = i + 1; j < b.texte.size(); ++j)
                EXPECT_FALSE(Ueberlappen(Textkasten(b.texte[i], b.schriftPt),
                                         Textkasten(b.texte[j], b.schriftPt), 0))
                    << Text(b.texte[i]) << " and " << Text(b.texte[j]);
        // The axes path's first two strokes are the x axis and the y axis.
        const Pfad& achsen = b.pfade[1];
        for (const Beschriftung& t : b.texte)
            for (std::size_t k = 0; k < 2; ++k) { // the two axis lines
                const auto& linie = achsen.zuege[k];
                // Endpoints in either order give the same box through min and max.
                const Rechteck r{std::min(linie[0].x, linie[1].x), std::min(linie[0].y, linie[1].y),
                                 std::max(linie[0].x, linie[1].x),
                                 std::max(linie[0].y, linie[1].y)};
                EXPECT_FALSE(Ueberlappen(Textkasten(t, b.schriftPt), r, 0)) << Text(t);
            }
    }
    // Narrow labels skip every second tick: 0, ±10, ±20, ... units.
    const std::vector<std::string> x = Zahlen(Bauen({"x"}, eng).blatt, Waagrecht::Mitte);
    EXPECT_NE(std::find(x.begin(), x.end(), "-100"), x.end());
    EXPECT_EQ(std::find(x.begin(), x.end(), "-105"), x.end());
    EXPECT_EQ(std::find(x.begin(), x.end(), "5"), x.end());
}

TEST(Blatt, AxesThroughTheOriginOrAlongTheNearerEdge)
{
    struct Fall {
        Spanne x, y;
        double spalteX, hoeheY; // where the y axis and the x axis lie, in units
    };
    // Origin inside puts the axes at 0; a section wholly positive puts them at 2 and 1, its left
    // and lower edges; a wholly negative one puts them at -2 and -1, its right and upper edges.
    for (const Fall& f : {Fall{{-8, 8}, {-6, 6}, 0, 0}, Fall{{2, 12}, {1, 5}, 2, 1},
                          Fall{{-12, -2}, {-5, -1}, -2, -1}}) {
        BlattEinstellungen e;
        e.x = f.x;
        e.y = f.y;
        const Blatt b = Bauen({"x"}, e).blatt;
        const Pfad& achsen = b.pfade[1];
        // At the default 10 mm per unit, the x axis lies hoeheY × 10 mm above the origin and the y
        // axis spalteX × 10 mm right of it.
        EXPECT_DOUBLE_EQ(achsen.zuege[0][0].y, b.ursprung.y + f.hoeheY * 10);
        EXPECT_DOUBLE_EQ(achsen.zuege[1][0].x, b.ursprung.x + f.spalteX * 10);
        // Arrowheads at the positive ends, beyond the section.
        ASSERT_EQ(b.flaechen.size(), 2u);
        EXPECT_GT(b.flaechen[0].ecken[0].x, b.ausschnitt.rechts);
        EXPECT_GT(b.flaechen[1].ecken[0].y, b.ausschnitt.oben);
        // Each axis name appears exactly once.
        int namen = 0;
        for (const Beschriftung& t : b.texte)
            namen += t.text == "x" || t.text == "y";
        EXPECT_EQ(namen, 2);
    }
}

TEST(Blatt, CurvePens)
{
    // Every pair of curve colours must differ by at least 40 in grey value.
    for (std::size_t i = 0; i < std::size(Kurvenfarben); ++i)
        for (std::size_t j = i + 1; j < std::size(Kurvenfarben); ++j)
            EXPECT_GE(std::fabs(Grau(Kurvenfarben[i]) - Grau(Kurvenfarben[j])), 40) << i << j;

    // With derivatives on, the two functions give four curves.
    const Blatt farbig = Bauen({"x^2", "x^3"}, {}, {}, true).blatt;
    const std::vector<const Pfad*> k = Kurven(farbig);
    ASSERT_EQ(k.size(), 4u); // f', f, g', g
    // A derivative shares its function's colour and differs only by its dash pattern; both
    // derivatives use the same pattern in colour.
    EXPECT_EQ(k[0]->stift.farbe, k[1]->stift.farbe);
    EXPECT_EQ(k[2]->stift.farbe, k[3]->stift.farbe);
    EXPECT_NE(k[1]->stift.farbe, k[3]->stift.farbe);
    EXPECT_TRUE(k[1]->stift.musterMm.empty());
    EXPECT_FALSE(k[0]->stift.musterMm.empty());
    EXPECT_EQ(k[0]->stift.musterMm, k[2]->stift.musterMm);

    BlattEinstellungen sw;
    sw.schwarzweiss = true;
    sw.linienbreiteMm = 0.35;
    // Five functions with their derivatives make ten black curves of width 0,35 mm.
    const Blatt schwarz = Bauen({"x", "x+1", "x+2", "x+3", "x+4"}, sw, {}, true).blatt;
    std::set<std::vector<double>> muster;
    for (const Pfad* p : Kurven(schwarz)) {
        EXPECT_EQ(p->stift.farbe, Schwarz);
        EXPECT_EQ(p->stift.breiteMm, 0.35);
        muster.insert(p->stift.musterMm);
    }
    // Five patterns of the functions, three of the derivatives' dashes.
    EXPECT_EQ(muster.size(), 8u);
    const std::vector<const Pfad*> sk = Kurven(schwarz);
    EXPECT_NE(sk[0]->stift.musterMm, sk[2]->stift.musterMm); // f' and g'
    EXPECT_NE(sk[2]->stift.musterMm, sk[4]->stift.musterMm); // g' and h'
    for (const Pfad* p : sk)
        EXPECT_FALSE(p->stift.musterMm.empty() && p != sk[1]) << "only f is solid";
}

TEST(Blatt, NamesBesideTheirCurves)
{
    BlattEinstellungen e;
    e.namen = true;
    // Only the first curve gets a name of its own, p; the second keeps the default g, and each
    // derivative's name adds U+2032.
    e.eigeneNamen = {"p"};
    const Blatt b = Bauen({"x^2-3", "-x"}, e, {}, true).blatt;
    std::set<std::string> namen;
    for (const Beschriftung& t : b.texte)
        if (t.waagrecht == Waagrecht::Links) {
            namen.insert(t.text);
            const Rechteck r = Textkasten(t, b.schriftPt);
            EXPECT_GE(r.links, b.ausschnitt.links);
            EXPECT_LE(r.rechts, b.ausschnitt.rechts);
            EXPECT_GE(r.unten, b.ausschnitt.unten);
            EXPECT_LE(r.oben, b.ausschnitt.oben);
        }
    EXPECT_EQ(namen, (std::set<std::string>{"p", "p\u2032", "g", "g\u2032"}));
}

TEST(Blatt, ErrorsThatCount)
{
    struct Fall {
        const char* name;
        std::vector<std::string> zeilen;
        BlattEinstellungen e;
        Feldtexte f;
        bool fehler;
    };
    // ln is undefined on all of -5 to -1.
    BlattEinstellungen links;
    links.x = Spanne{-5, -1};
    // Points where a term is undefined are no error; a syntax error, a section with nothing
    // defined, or an unreadable field text ("abc") is.
    const Fall faelle[] = {
        {"undefined at points", {"1/x", "ln(x)", "wur(x)", "sqrt(x)", "tan(x)"}, {}, {}, false},
        {"a syntax error", {"x", "foo(x)"}, {}, {}, true},
        {"undefined everywhere in the section", {"ln(x)"}, links, {}, true},
        {"an interval outside the section draws nothing, but is no error",
         {"x [20;30]"},
         {},
         {},
         false},
        {"a field", {"x"}, {}, {"1", "1", "abc", "0"}, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const GebautesBlatt g = Bauen(fall.zeilen, fall.e, fall.f);
        // fehler is non-empty exactly in the error cases, and its text is printed on failure.
        EXPECT_EQ(!g.fehler.empty(), fall.fehler) << g.fehler;
        // The shared FehlerText must be empty again after each build, whether it failed or not.
        EXPECT_TRUE(FehlerText.empty());
    }
}

TEST(Blatt, UndefinedStretchesAreGaps)
{
    const Blatt b = Bauen({"ln(x)"}).blatt;
    const std::vector<const Pfad*> k = Kurven(b);
    ASSERT_EQ(k.size(), 1u);
    // Only the curve's first stroke is checked: every point lies right of the origin, where ln is
    // defined.
    for (const Punkt& p : k[0]->zuege.front())
        EXPECT_GT(p.x, b.ursprung.x);
}

TEST(Blatt, CirclesMarkTheirPoints)
{
    // "Kreis 2 1 1/4 clred" puts a disc at (2, 1) with radius 1/4 unit; at 10 mm per unit that is
    // 20 mm right, 10 mm up and 2,5 mm across.
    const Blatt b = Bauen({"Kreis 2 1 1/4 clred", "Kreis -1 -1 0,1", "Kreis 20 0 1"}).blatt;
    // A centre at x = 20 lies beyond the default section's 8.
    ASSERT_EQ(b.scheiben.size(), 2u); // the third lies outside
    EXPECT_DOUBLE_EQ(b.scheiben[0].mitte.x, b.ursprung.x + 20);
    EXPECT_DOUBLE_EQ(b.scheiben[0].mitte.y, b.ursprung.y + 10);
    EXPECT_DOUBLE_EQ(b.scheiben[0].radiusMm, 2.5);
    EXPECT_NE(b.scheiben[0].farbe, b.scheiben[1].farbe);
    // Discs are not curves.
    EXPECT_TRUE(Kurven(b).empty());
}

TEST(Blatt, BlackAndWhiteMakesEveryColourGrey)
{
    BlattEinstellungen e;
    e.schwarzweiss = true;
    e.namen = true;
    const Blatt b = Bauen({"Kreis 2 1 1/4 clred", "x^2", "x"}, e).blatt;
    ASSERT_EQ(b.scheiben.size(), 1u);
    // Grey means all three channels equal.
    const auto grau = [](Farbe f) { return f.r == f.g && f.g == f.b; };
    EXPECT_TRUE(grau(b.scheiben[0].farbe));
    for (const Pfad& p : b.pfade)
        EXPECT_TRUE(grau(p.stift.farbe));
    for (const Flaeche& f : b.flaechen)
        EXPECT_TRUE(grau(f.farbe));
    for (const Beschriftung& t : b.texte)
        EXPECT_TRUE(grau(t.farbe)) << t.text;
}

TEST(Blatt, CrowdedNamesFindAPlaceOrAreReported)
{
    struct Fall {
        const char* name;
        std::vector<std::string> zeilen;
        BlattEinstellungen e;
        std::vector<std::string> ungesetzt;
    };
    // Four names for four lines.
    BlattEinstellungen vier;
    vier.namen = true;
    vier.eigeneNamen = {"abc", "def", "ghi", "jkl"};
    // A section of 1 cm by 1 cm has no room for a name of 15 letters.
    BlattEinstellungen eng;
    eng.namen = true;
    eng.x = Spanne{0, 1};
    eng.y = Spanne{0, 1};
    // The second name, "a", fits where "Gewinnfunktion1" does not.
    eng.eigeneNamen = {"Gewinnfunktion1", "a"};
    const Fall faelle[] = {
        {"parallel lines a unit apart", {"x-3", "x-2", "x-1", "x"}, vier, {}},
        {"no room at all", {"x", "0,5"}, eng, {"Gewinnfunktion1"}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const GebautesBlatt g = Bauen(fall.zeilen, fall.e);
        std::set<std::string> gesetzt;
        // Placed names are texts aligned left, each kept inside the section's width.
        for (const Beschriftung& t : g.blatt.texte)
            if (t.waagrecht == Waagrecht::Links) {
                gesetzt.insert(t.text);
                const Rechteck r = Textkasten(t, g.blatt.schriftPt);
                EXPECT_GE(r.links, g.blatt.ausschnitt.links);
                EXPECT_LE(r.rechts, g.blatt.ausschnitt.rechts);
            }
        // Every name either in the picture or in a note.
        for (std::size_t i = 0; i < fall.zeilen.size(); ++i) {
            const std::string& name = fall.e.eigeneNamen[i];
            const bool gemeldet = std::find(fall.ungesetzt.begin(), fall.ungesetzt.end(), name) !=
                fall.ungesetzt.end();
            // A name reported as without room must be absent; any other appears exactly once.
            EXPECT_EQ(gesetzt.count(name), gemeldet ? 0u : 1u) << name;
        }
        // One note per unplaced name, in the given order and with this exact wording.
        ASSERT_EQ(g.hinweise.size(), fall.ungesetzt.size());
        for (std::size_t i = 0; i < g.hinweise.size(); ++i)
            EXPECT_EQ(g.hinweise[i],
                      "kein Platz für den Namen „" + fall.ungesetzt[i] +
                          "“ im Ausschnitt; das Bild hat ihn nicht");
    }
}

TEST(Blatt, PiTicksAreFractionsOfPi)
{
    struct Fall {
        int teilung;
        std::vector<std::pair<std::string, std::string>> erwartet; // text, TeX
    };
    // piTeilung 2 labels multiples of π/2 and 3 labels multiples of π/3, each with its TeX form.
    const Fall faelle[] = {
        {2,
         {{"\u22122\u03C0", "-2\\pi"},
          {"\u22123\u03C0/2", "-\\frac{3\\pi}{2}"},
          {"\u2212\u03C0", "-\\pi"},
          {"\u2212\u03C0/2", "-\\frac{\\pi}{2}"},
          {"\u03C0/2", "\\frac{\\pi}{2}"},
          {"\u03C0", "\\pi"},
          {"3\u03C0/2", "\\frac{3\\pi}{2}"}}},
        {3, {{"\u03C0/3", "\\frac{\\pi}{3}"}, {"2\u03C0/3", "\\frac{2\\pi}{3}"}}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.teilung);
        BlattEinstellungen e;
        // From -2π to 2π at 2 cm per unit.
        e.x = Spanne{-2 * std::numbers::pi, 2 * std::numbers::pi};
        e.einheitXcm = 2;
        e.piTeilung = fall.teilung;
        const Blatt b = Bauen({"sin(x)"}, e).blatt;
        for (const auto& [text, tex] : fall.erwartet) {
            const auto t = std::find_if(b.texte.begin(), b.texte.end(),
                                        [&](const Beschriftung& s) { return s.text == text; });
            ASSERT_NE(t, b.texte.end()) << text;
            EXPECT_EQ(t->texMathe, tex);
            // Centred below its tick at the exact multiple of pi.
            EXPECT_EQ(t->waagrecht, Waagrecht::Mitte);
            // Back to units: x × teilung / π must be a whole number to 1e-12; the π/2 label at x ≈
            // 1,5708 gives 1 with teilung 2.
            const double x = (t->ort.x - b.ursprung.x) / b.mmJeEinheitX;
            EXPECT_NEAR(x * fall.teilung / std::numbers::pi,
                        std::round(x * fall.teilung / std::numbers::pi), 1e-12);
        }
    }
}
