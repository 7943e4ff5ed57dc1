// SPDX-License-Identifier: GPL-3.0-or-later
#include "Blanks.h"
#include "FakeBisectionWindow.h"
#include "GegebeneZiehung.h"
#include "bisection/FormatZahl.h"
#include "bisection/Schritte.h"
#include "bisection/Tabelle.h"
#include "platform/PlatformError.h"
#include "tests/support/FakeHauptfenster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>

namespace {

// Expected message when the first start field does not read as a number; it names -10, the value
// written into that field.
const std::string Nummer1 =
    "Fehler: Startwert ist keine Zahl!\r(Er wird auf -10 gesetzt. \xC4ndere "
    "ihn gegebenenfalls.";
// The same message for the second start field, which is set to 10.
const std::string Nummer2 = "Fehler: Startwert ist keine Zahl!\r(Er wird auf 10 gesetzt. \xC4ndere "
                            "ihn gegebenenfalls.";
// Shown when f has the same sign at both start values.
const std::string Vorzeichen =
    "Sie m\xFCssen zuerst zwei Werte suchen, bei denen f verschiedenes Vorzeichen hat";

} // namespace

// The fixture drives the bisection fake form4 and the main-window fake form1, and counts the draws
// handed to NeuerVersuch.
class Schritte : public testing::Test {
protected:
    // ErsetzterStartwert and VerbesserteListe are shared state that BerechneMitte leaves for
    // VerbessereIntervall. Clearing them stops one test's step from deciding the next test's
    // narrowing.
    void SetUp() override
    {
        ErsetzterStartwert.clear();
        VerbesserteListe.clear();
    }

    // The term goes into the term field and also, as the only line, into the function list that
    // the steps extend.
    void starte(const std::string& term, const std::string& x1, const std::string& x2)
    {
        form1.Term = term;
        form1.Zeilen = {term};
        form4.Setzen(Feld::EStart1, x1);
        form4.Setzen(Feld::EStart2, x2);
    }

    std::string feld(Feld f) const { return form4.Text(f); }

    // Draws that yield the given values one after the other and count them.
    Ziehung folge(std::deque<int> werte)
    {
        // The queue is captured by copy and the lambda is mutable, so each call takes the next
        // value from its own queue while gezogen counts the calls.
        return [this, werte]() mutable {
            ++gezogen;
            return NaechsteZiehung(werte);
        };
    }

    FakeBisectionWindow form4;
    FakeHauptfenster form1;
    int gezogen = 0;
};

TEST_F(Schritte, WalkThroughOfXSquaredMinusThree)
{
    starte("x^2-3", "1", "2");
    // f(1) = -2 and f(2) = 1 differ in sign, so the midpoint 1.5 is computed. f(1.5) = -0.75
    // shares the sign of f(1), which is why x1 is the start value to replace.
    BerechneMitte(form4, form1);

    const Liste tabelle = {Kopfzeile, Trennlinie, "                1                   -  2   ",
                           "                2                      1   ",
                           "              1,5                -  0,75   "};
    EXPECT_EQ(form4.table, tabelle);
    EXPECT_EQ(ErsetzterStartwert, "x1");
    // The function list gets the red midpoint circle right after the term, then red circles at
    // both start values.
    const Liste liste = {"x^2-3", "Kreis  1,5 0 1/10 clred", "Kreis  1 0 1/10 clred",
                         "Kreis  2 0 1/10 clred"};
    ASSERT_EQ(form1.drawings.size(), 1u);
    EXPECT_EQ(form1.drawings[0].Sender, SenderArt::Nil);
    EXPECT_EQ(form1.drawings[0].Zeilen, liste);
    EXPECT_EQ(form1.Zeilen, liste);
    // Emptied before the drawing, the term field gets the term back when the window paints.
    EXPECT_EQ(form1.Term, "x^2-3");
    // The list kept for narrowing joins the same lines with CR LF, except that the circle of the
    // replaced x1 loses its colour and keeps a trailing blank.
    EXPECT_EQ(VerbesserteListe,
              "x^2-3\r\nKreis  1,5 0 1/10 clred\r\nKreis  1 0 1/10 \r\nKreis  2 0 1/10 clred");
    EXPECT_EQ(feld(Feld::Ey1), blanks(13) + "-  2   ");
    EXPECT_EQ(feld(Feld::Ey2), blanks(16) + "1   ");
    EXPECT_EQ(feld(Feld::Exm), "              1,5   ");
    EXPECT_EQ(feld(Feld::Eym), "          -  0,75   ");
    EXPECT_TRUE(form4.messages.empty());

    // Narrowing moves the midpoint into x1 and its value text into Ey1, then empties the midpoint
    // fields; x2 is kept.
    VerbessereIntervall(form4, form1);
    EXPECT_EQ(feld(Feld::EStart1), "1,5");
    EXPECT_EQ(feld(Feld::Ey1), "          -  0,75   ");
    EXPECT_EQ(feld(Feld::EStart2), "2");
    EXPECT_EQ(feld(Feld::Exm), "");
    EXPECT_EQ(feld(Feld::Eym), "");
    EXPECT_EQ(form4.table, tabelle) << "narrowing leaves the table alone";
    ASSERT_EQ(form1.drawings.size(), 2u);
    // The draw command's merge trims the lines it keeps.
    EXPECT_EQ(
        form1.drawings[1].Zeilen,
        (Liste{"x^2-3", "Kreis  1,5 0 1/10 clred", "Kreis  1 0 1/10", "Kreis  2 0 1/10 clred"}));

    // Midpoints 1.75, 1.625 and 1.6875: the sign change stays inside.
    struct Schritt {
        std::string zeile, ersetzt, start1, start2;
    };
    // Each step adds one midpoint row and then narrows. 1.75 gives +0.0625 and replaces x2; the
    // next three midpoints give negative values and replace x1. The start fields receive the
    // grouped texts, such as "1,687 5".
    const Schritt schritte[] = {
        {"             1,75                 0,062 5  ", "x2", "1,5", "1,75"},
        {"            1,625            -  0,359 375  ", "x1", "1,625", "1,75"},
        {"           1,687 5         -  0,152 343 75 ", "x1", "1,687 5", "1,75"},
        {"          1,718 75       -  0,045 898 437 5", "x1", "1,718 75", "1,75"},
    };
    for (const Schritt& s : schritte) {
        BerechneMitte(form4, form1);
        EXPECT_EQ(form4.table.back(), s.zeile);
        EXPECT_EQ(ErsetzterStartwert, s.ersetzt);
        VerbessereIntervall(form4, form1);
        EXPECT_EQ(feld(Feld::EStart1), s.start1);
        EXPECT_EQ(feld(Feld::EStart2), s.start2);
    }
    // Header, rule, two start rows and five midpoint rows.
    EXPECT_EQ(form4.table.size(), 9u);
    // "1,687 5" was read back as 1.6875.
    const Liste letzte = form1.drawings.back().Zeilen;
    // The uncoloured circle of the replaced x1 stands after the red circle of the newest midpoint.
    EXPECT_EQ(letzte[2], "Kreis  1,6875 0 1/10");
    EXPECT_EQ(letzte[1], "Kreis  1,71875 0 1/10 clred");
    EXPECT_TRUE(form4.messages.empty());
}

TEST_F(Schritte, ZeroAtAStartValueEndsTheStepWithAZeroRow)
{
    struct Fall {
        std::string term, x1, x2, zeile;
    };
    // |f| below 1e-11 counts as zero at a start value. With -2 and 2 both ends are zeros and the
    // row names -2, so x1 is checked first. The third term gives f(0) = -9e-12.
    const Fall faelle[] = {
        {"x^2-4", "0", "2",
         "                2    Nullstelle (bis auf Rechengenauigkeit des Computers)"},
        {"x^2-4", "-2", "2",
         "             -  2    Nullstelle (bis auf Rechengenauigkeit des Computers)"},
        // Below 1e-11 counts as zero.
        {"x-0,000000000009", "0", "1",
         "                0    Nullstelle (bis auf Rechengenauigkeit des Computers)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term + " " + f.x1 + " " + f.x2);
        form1 = FakeHauptfenster();
        form4 = FakeBisectionWindow();
        starte(f.term, f.x1, f.x2);
        BerechneMitte(form4, form1);
        // Header, rule, the two start rows and the zero row. No midpoint is computed, nothing is
        // drawn and the midpoint fields stay empty.
        ASSERT_EQ(form4.table.size(), 5u);
        EXPECT_EQ(form4.table[4], f.zeile);
        EXPECT_TRUE(form1.drawings.empty());
        EXPECT_EQ(form1.Zeilen, Liste{f.term});
        EXPECT_EQ(feld(Feld::Exm), "");
        EXPECT_EQ(feld(Feld::Ey1), "");
        EXPECT_TRUE(form4.messages.empty());
    }
    // Exactly 1e-11 is no zero; a sign change between 0 and 1 remains.
    form1 = FakeHauptfenster();
    form4 = FakeBisectionWindow();
    // Here f(0) = -1e-11, so the step goes on to a midpoint row and a drawing.
    starte("x-0,00000000001", "0", "1");
    BerechneMitte(form4, form1);
    EXPECT_EQ(form4.table.size(), 5u);
    EXPECT_EQ(form1.drawings.size(), 1u);
}

TEST_F(Schritte, SameSignShowsTheMessageAfterTheStartRows)
{
    // f(1) = 2 and f(2) = 5. The start rows are written before the sign check ends the step, and
    // no start value is marked for replacement.
    starte("x^2+1", "1", "2");
    BerechneMitte(form4, form1);
    EXPECT_EQ(form4.messages, std::vector<std::string>{Vorzeichen});
    EXPECT_EQ(form4.table, (Liste{Kopfzeile, Trennlinie, Wertzeile(1, 2), Wertzeile(2, 5)}));
    EXPECT_TRUE(form1.drawings.empty());
    EXPECT_EQ(form1.Zeilen, Liste{"x^2+1"});
    EXPECT_EQ(feld(Feld::Exm), "");
    EXPECT_EQ(ErsetzterStartwert, "");
}

TEST_F(Schritte, StartValueThatIsNoNumberIsReplacedAndTheStepEnds)
{
    struct Fall {
        std::string x1, x2, meldung;
        Feld ersetzt;
        std::string ersatz;
    };
    const Fall faelle[] = {
        {"abc", "2", Nummer1, Feld::EStart1, "-10"},
        {"1", "abc", Nummer2, Feld::EStart2, "10"},
        // The first is reported first; the second on the next click.
        {"abc", "abc", Nummer1, Feld::EStart1, "-10"},
    };
    for (const Fall& f : faelle) {
        form1 = FakeHauptfenster();
        form4 = FakeBisectionWindow();
        starte("x^2-3", f.x1, f.x2);
        // The old table shows that a failing start field ends the step before the table is
        // rebuilt. The stale FehlerText shows that a leftover error text does not flag the field
        // that reads fine.
        form4.table = {"alte Tabelle"};
        FehlerText = "vorher";
        BerechneMitte(form4, form1);
        EXPECT_EQ(form4.messages, std::vector<std::string>{f.meldung}) << f.x1 << " " << f.x2;
        EXPECT_EQ(feld(f.ersetzt), f.ersatz);
        EXPECT_EQ(form4.table, Liste{"alte Tabelle"});
        EXPECT_TRUE(form1.drawings.empty());
        EXPECT_EQ(form1.Zeilen, Liste{"x^2-3"});
    }
    // The first field now holds -10, so the next click gets to the second field and replaces it
    // with 10.
    BerechneMitte(form4, form1);
    EXPECT_EQ(form4.messages.back(), Nummer2);
    EXPECT_EQ(feld(Feld::EStart2), "10");

    // An empty field reads as 0 without a message.
    form4 = FakeBisectionWindow();
    // The empty x1 reads as 0, which gives f(0) = -1 in the first start row.
    starte("x-1", "", "2");
    BerechneMitte(form4, form1);
    EXPECT_TRUE(form4.messages.empty());
    EXPECT_EQ(form4.table[2], Wertzeile(0, -1));
}

// The midpoint row is already in the table, so the second call adds none. It still draws again
// with the same list and keeps the midpoint field.
TEST_F(Schritte, SecondMidpointWithoutNarrowingAddsNoRow)
{
    starte("x^2-3", "1", "2");
    BerechneMitte(form4, form1);
    const Liste tabelle = form4.table;
    BerechneMitte(form4, form1);
    EXPECT_EQ(form4.table, tabelle);
    EXPECT_EQ(form1.drawings.size(), 2u);
    EXPECT_EQ(form1.drawings[1].Zeilen, form1.drawings[0].Zeilen);
    EXPECT_EQ(feld(Feld::Exm), "              1,5   ");
}

// The first narrowing empties Exm, so the second finds no midpoint. It only shows its message, and
// the fields, the function list and the drawing count stay as they were.
TEST_F(Schritte, NarrowingTwiceAsksForTheMidpointFirst)
{
    starte("x^2-3", "1", "2");
    BerechneMitte(form4, form1);
    VerbessereIntervall(form4, form1);
    const auto felder = form4.fields;
    const Liste liste = form1.Zeilen;
    VerbessereIntervall(form4, form1);
    EXPECT_EQ(form4.messages, std::vector<std::string>{"Zuerst Mitte berechnen"});
    EXPECT_EQ(form4.fields, felder);
    EXPECT_EQ(form1.Zeilen, liste);
    EXPECT_EQ(form1.drawings.size(), 2u);
}

// BerechneMitte never ran, so ErsetzterStartwert is still empty from SetUp and x2 is the field
// replaced. It gets the trimmed Exm text, while Ey2 takes the Eym text unchanged.
TEST_F(Schritte, NarrowingWithoutAReplacedStartValueReplacesX2)
{
    starte("x", "-1", "1");
    form1.Zeilen = {"alt"};
    form4.Setzen(Feld::Exm, "   ");
    form4.Setzen(Feld::Eym, " 7 ");
    VerbessereIntervall(form4, form1);
    // A text of blanks is a midpoint; trimmed it is empty.
    EXPECT_TRUE(form4.messages.empty());
    EXPECT_EQ(feld(Feld::EStart1), "-1");
    EXPECT_EQ(feld(Feld::EStart2), "");
    EXPECT_EQ(feld(Feld::Ey2), " 7 ");
    EXPECT_EQ(feld(Feld::Exm), "");
    // An empty improved list empties the function list before the drawing merges the term.
    ASSERT_EQ(form1.drawings.size(), 1u);
    EXPECT_EQ(form1.drawings[0].Zeilen, Liste{"x"});
}

TEST_F(Schritte, TinyMidpointGetsItsCircleWhereItIs)
{
    // f(0) = -0.000001 and f(0.00002) > 0. The midpoint 0.00001 gives f = 0.000009 > 0, so x2 is
    // replaced, and its circle is the one without colour.
    starte("x-0,000001", "0", "0,00002");
    BerechneMitte(form4, form1);
    EXPECT_EQ(form1.Zeilen,
              (Liste{"x-0,000001", "Kreis  0,00001 0 1/10 clred", "Kreis  0 0 1/10 clred",
                     "Kreis  0,00002 0 1/10 clred"}));
    EXPECT_EQ(ErsetzterStartwert, "x2");
    EXPECT_EQ(VerbesserteListe,
              "x-0,000001\r\nKreis  0,00001 0 1/10 clred\r\nKreis  0 0 1/10 "
              "clred\r\nKreis  0,00002 0 1/10 ");
}

TEST_F(Schritte, ValueBeyondTheDoubleRangeEndsTheStepKeepingWhatWasWritten)
{
    // At a start value: nothing written yet.
    starte("exp(x)", "1", "800");
    // f overflows at the start value 800 and the step ends with the old table still in place; the
    // start value 10^400 below fails the same way.
    form4.table = {"alte Tabelle"};
    EXPECT_THROW(BerechneMitte(form4, form1), PlatformError);
    EXPECT_EQ(form4.table, Liste{"alte Tabelle"});
    EXPECT_TRUE(form1.drawings.empty());

    starte("x", "10^400", "1");
    EXPECT_THROW(BerechneMitte(form4, form1), PlatformError);
    EXPECT_EQ(form4.table, Liste{"alte Tabelle"});

    // At the midpoint: the header and the start rows stay.
    starte("(x-0,1)*exp(1000*(1-x^2))", "-1", "1");
    // f(-1) = -1.1 and f(1) = 0.9 differ in sign, so the step reaches the midpoint 0. There
    // exp(1000) overflows after the header and the start rows have been written.
    form4.table.clear();
    EXPECT_THROW(BerechneMitte(form4, form1), PlatformError);
    ASSERT_EQ(form4.table.size(), 4u);
    EXPECT_EQ(form4.table[2], Wertzeile(-1, -1.1));
    EXPECT_TRUE(form1.drawings.empty());
    EXPECT_EQ(feld(Feld::Exm), "");
    EXPECT_EQ(ErsetzterStartwert, "");
}

TEST_F(Schritte, ExplanationInTheTableMakesTheNextStepStartANewTable)
{
    starte("x^2-3", "1", "2");
    // Text in front of the header means the table does not begin with it, so the step replaces the
    // whole table with a fresh one instead of appending.
    form4.table = {"Das Intervallhalbierungs-Verfahren", "", Kopfzeile, Trennlinie};
    BerechneMitte(form4, form1);
    EXPECT_EQ(
        form4.table,
        (Liste{Kopfzeile, Trennlinie, Wertzeile(1, -2), Wertzeile(2, 1), Wertzeile(1.5, -0.75)}));
}

TEST_F(Schritte, NewAttemptTakesTheFirstDrawWithASignChange)
{
    form1.Term = "x^2-3";
    form4.table = {"alt"};
    for (Feld f : {Feld::Ey1, Feld::Ey2, Feld::Exm, Feld::Eym})
        form4.Setzen(f, "alt");
    ErsetzterStartwert = "x2";
    VerbesserteListe = "bleibt";
    form1.Zeilen = {"x^2-3", "Kreis  1 0 1/10"};
    // Each drawn x is tried on [x, x + 1]. 5 and -10 give f of the same sign at both ends, while 1
    // gives -2 and 1, so the third draw is taken. The attempt clears the value fields and the
    // table, keeps the shared step state and the function list, and draws nothing.
    NeuerVersuch(form4, form1, folge({5, -10, 1, -2}));
    EXPECT_EQ(gezogen, 3);
    EXPECT_EQ(feld(Feld::EStart1), "1");
    EXPECT_EQ(feld(Feld::EStart2), "2");
    for (Feld f : {Feld::Ey1, Feld::Ey2, Feld::Exm, Feld::Eym})
        EXPECT_EQ(feld(f), "");
    EXPECT_TRUE(form4.table.empty());
    EXPECT_EQ(ErsetzterStartwert, "x2");
    EXPECT_EQ(VerbesserteListe, "bleibt");
    EXPECT_EQ(form1.Zeilen, (Liste{"x^2-3", "Kreis  1 0 1/10"}));
    EXPECT_TRUE(form1.drawings.empty());

    gezogen = 0;
    // f(-2) = 1 and f(-1) = -2 already differ in sign, so one draw is enough.
    NeuerVersuch(form4, form1, folge({-2}));
    EXPECT_EQ(feld(Feld::EStart1), "-2");
    EXPECT_EQ(feld(Feld::EStart2), "-1");
    EXPECT_EQ(gezogen, 1);
}

TEST_F(Schritte, NewAttemptTakesThe101stDrawUntestedWhenNoneOf100Fits)
{
    struct Fall {
        std::string term;
        int vorher; // repeated for the 100 tested draws
    };
    // "x-3" is 0 at 3: the product at [2, 3] and [3, 4] is 0, not negative.
    const Fall faelle[] = {{"x^2+1", 0}, {"x-3", 2}, {"x-3", 3}};
    for (const Fall& f : faelle) {
        form1.Term = f.term;
        // After 100 draws that all fail the sign test, the 101st value -7 is used with x2 = -6.
        std::deque<int> werte(100, f.vorher);
        werte.push_back(-7);
        gezogen = 0;
        NeuerVersuch(form4, form1, folge(werte));
        EXPECT_EQ(gezogen, 101) << f.term;
        EXPECT_EQ(feld(Feld::EStart1), "-7");
        EXPECT_EQ(feld(Feld::EStart2), "-6");
    }
}

// "Beispiel 3": the 7th midpoint is 0.5101562500000001, which the circle line
// writes with the general number text as the graph's list shows it.
TEST_F(Schritte, CircleLinesWriteTheGeneralNumberText)
{
    // f(-0.1) and f(1) differ in sign. After the seventh midpoint the kept list shows x2 at
    // 0.51875 as the replaced value, without colour.
    starte("1/8*x^4-2*x^2-x+1", "-0,1", "1");
    for (int schritt = 1; schritt < 7; ++schritt) {
        BerechneMitte(form4, form1);
        VerbessereIntervall(form4, form1);
    }
    BerechneMitte(form4, form1);
    EXPECT_EQ(form1.Zeilen[1], "Kreis  0,51015625 0 1/10 clred");
    EXPECT_EQ(VerbesserteListe,
              "1/8*x^4-2*x^2-x+1\r\nKreis  0,51015625 0 1/10 clred\r\nKreis  0,5015625 0 1/10 "
              "clred\r\nKreis  0,51875 0 1/10 ");
}

// The graph draws "sqrt(" and "round(" as "wur(" and "rou(": the steps compute
// with the same term, while the list keeps it as written.
TEST_F(Schritte, StepsComputeWithTheAliasesTheGraphDraws)
{
    struct Fall {
        std::string term, x1, x2;
        Liste tabelle;
    };
    // sqrt(x) - 1 is 0 at the midpoint 1. round(x) - 2.5 gives 0.5 at the midpoint 2.5, so 2.5 is
    // rounded to 3.
    const Fall faelle[] = {
        {"sqrt(x)-1",
         "0",
         "2",
         {Kopfzeile, Trennlinie, Wertzeile(0, -1), Wertzeile(2, std::sqrt(2.0) - 1),
          Wertzeile(1, 0)}},
        {"round(x)-2,5",
         "0",
         "5",
         {Kopfzeile, Trennlinie, Wertzeile(0, -2.5), Wertzeile(5, 2.5), Wertzeile(2.5, 0.5)}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        form1 = FakeHauptfenster();
        form4 = FakeBisectionWindow();
        starte(f.term, f.x1, f.x2);
        BerechneMitte(form4, form1);
        EXPECT_TRUE(form4.messages.empty());
        EXPECT_EQ(form4.table, f.tabelle);
        ASSERT_EQ(form1.drawings.size(), 1u);
        // The function list and the start of VerbesserteListe keep sqrt and round as typed.
        EXPECT_EQ(form1.Zeilen[0], f.term);
        EXPECT_EQ(VerbesserteListe.substr(0, f.term.size() + 2), f.term + "\r\n");
    }
}

TEST_F(Schritte, NewAttemptLooksForTheSignChangeOfTheTermTheGraphDraws)
{
    // Below 0 the root counts 0: -1,5 there, a sign change only in [2, 3].
    form1.Term = "sqrt(x)-1,5";
    // The draws -5 and 1 leave both ends below zero. At 2, f(2) ≈ -0.09 and f(3) ≈ 0.23 differ in
    // sign, so the third draw is taken.
    NeuerVersuch(form4, form1, folge({-5, 1, 2}));
    EXPECT_EQ(gezogen, 3);
    EXPECT_EQ(feld(Feld::EStart1), "2");
    EXPECT_EQ(feld(Feld::EStart2), "3");
}

// f(xm) exactly 0: xm replaces x1, and x2 stays.
TEST_F(Schritte, ExactZeroAtTheMidpointReplacesTheFirstStartValue)
{
    // f(-1) = -1 and f(1) = 1, and the midpoint 0 gives exactly 0. The circle of x1 is the one
    // that loses its colour.
    starte("x", "-1", "1");
    BerechneMitte(form4, form1);
    EXPECT_EQ(ErsetzterStartwert, "x1");
    EXPECT_EQ(VerbesserteListe,
              "x\r\nKreis  0 0 1/10 clred\r\nKreis  -1 0 1/10 \r\nKreis  1 0 1/10 clred");
    VerbessereIntervall(form4, form1);
    EXPECT_EQ(feld(Feld::EStart1), "0");
    EXPECT_EQ(feld(Feld::EStart2), "1");
}

// A term the evaluator refuses counts 0 everywhere: the steps would report
// false zeros. They end with the evaluator's message instead, changing nothing.
TEST_F(Schritte, TermTooLongForTheEvaluatorEndsTheStepWithItsMessage)
{
    std::string zuLang = "x";
    for (int i = 0; i < 500; ++i)
        zuLang += "+0";
    // Runs one step and returns the text of its PlatformError, or a marker when nothing is thrown.
    const auto meldung = [](const auto& schritt) {
        try {
            schritt();
        } catch (const PlatformError& fehler) {
            return std::string(fehler.what());
        }
        return std::string("(no error)");
    };
    const std::string zuLangText = "Term zu lang (mehr als 1000 Zeichen)";

    starte(zuLang, "1", "2");
    form4.table = {"alte Tabelle"};
    for (Feld f : {Feld::Ey1, Feld::Ey2, Feld::Exm, Feld::Eym})
        form4.Setzen(f, "alt");
    const auto felder = form4.fields;
    // Both steps throw before they change anything. NeuerVersuch asks for no draw, and the fields,
    // table, messages and function list keep their values.
    EXPECT_EQ(meldung([&] { BerechneMitte(form4, form1); }), zuLangText);
    EXPECT_EQ(meldung([&] { NeuerVersuch(form4, form1, folge({})); }), zuLangText);
    EXPECT_EQ(gezogen, 0);
    EXPECT_EQ(form4.fields, felder);
    EXPECT_EQ(form4.table, Liste{"alte Tabelle"});
    EXPECT_TRUE(form4.messages.empty());
    EXPECT_TRUE(form1.drawings.empty());
    EXPECT_EQ(form1.Zeilen, Liste{zuLang});
    EXPECT_EQ(ErsetzterStartwert, "");

    // A start value that is no number is reported first, as before.
    starte(zuLang, "abc", "2");
    // The start fields are checked before the term is evaluated, so the message about x1 is shown
    // and no error is thrown.
    EXPECT_EQ(meldung([&] { BerechneMitte(form4, form1); }), "(no error)");
    EXPECT_EQ(form4.messages, std::vector<std::string>{Nummer1});

    // What counts is the term as evaluated, after "sqrt(" became "wur(".
    std::string ersetztAmRand = "sqrt(x)-1";
    for (int i = 0; i < 496; ++i)
        ersetztAmRand += "+0";
    // 9 + 496 * 2 = 1001 characters as typed. With "wur(" in place of "sqrt(" the evaluated term
    // has 1000 characters and is accepted, and the midpoint 1 gives the value 0.
    ASSERT_EQ(ersetztAmRand.size(), 1001u);
    form4 = FakeBisectionWindow();
    starte(ersetztAmRand, "0", "2");
    BerechneMitte(form4, form1);
    EXPECT_EQ(form4.table.back(), Wertzeile(1, 0));
}
