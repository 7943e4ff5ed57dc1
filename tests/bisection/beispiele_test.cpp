// SPDX-License-Identifier: GPL-3.0-or-later
#include "BeispielStand.h"
#include "FakeBisectionWindow.h"
#include "GegebeneZiehung.h"
#include "bisection/Beispiele.h"
#include "bisection/Schritte.h"
#include "tests/support/FakeHauptfenster.h"

#include <gtest/gtest.h>

#include <deque>

// The bisection window's examples on the two fakes: its opening is the main
// window's part of it and a new attempt with the draws given.
class HalbierungsBeispiel : public testing::Test {
protected:
    // Runs one example against the two fakes. The opening callback counts itself, prepares the
    // main window, then starts a new attempt whose draws are taken in order from ziehungen. This
    // lets a test fix every start value and count how many openings the example needed.
    void zeige(const Beispiel& Schritte)
    {
        BeispielAusfuehren(Schritte, form1,
                           {.Meldung = [this](const std::string& Text) { form4.Meldung(Text); },
                            .Intervallhalbierung =
                                [this] {
                                    ++geoeffnet;
                                    HauptfensterVorbereiten(form1);
                                    // Each draw takes one value from the front of ziehungen;
                                    // running out fails the test and draws 0.
                                    NeuerVersuch(form4, form1,
                                                 [this] { return NaechsteZiehung(ziehungen); });
                                },
                            .Startwerte =
                                [this](const std::string& x1, const std::string& x2) {
                                    form4.Setzen(Feld::EStart1, x1);
                                    form4.Setzen(Feld::EStart2, x2);
                                }});
    }

    FakeBisectionWindow form4;
    FakeHauptfenster form1;
    std::deque<int> ziehungen;
    // Openings of the bisection window during one example; the tests expect 1 for examples 1, 2, 3
    // and 5, and 3 for example 4.
    int geoeffnet = 0;
};

// Examples 1 to 3 start from a main window holding another term, list and unit lengths. Each must
// leave the term alone in the list, move the main window to (0|0), switch "Alle" on, clear the old
// table and set its start values, using exactly one opening and one draw.
TEST_F(HalbierungsBeispiel, OneToThreeSetTermUnitsCentreAndStartValues)
{
    struct Fall {
        int nummer;
        std::string term, start1, start2;
        int ziehung; // with a sign change of the term
    };
    const Fall faelle[] = {
        {1, "x^2 - 3", "1", "2", 1},
        {2, "1/8*x^4-2*x^2-x+1", "-4", "-3", 0},
        {3, "1/8*x^4-2*x^2-x+1", "-0,1", "1", 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nummer);
        // The fixture members are reused across the loop, so each case resets both windows, the
        // draws and the opening count; the "alt" row shows that the opening empties the table.
        form1 = andererStand();
        form4 = FakeBisectionWindow();
        form4.table = {"alt"};
        geoeffnet = 0;
        ziehungen = {f.ziehung};
        zeige(HalbierungsBeispiele().at(f.nummer - 1));
        PruefeVorbereitet(form1, f.term);
        EXPECT_EQ(form1.place, std::make_pair(0, 0));
        EXPECT_TRUE(form1.Alle);
        EXPECT_TRUE(form4.table.empty());
        EXPECT_EQ(form4.Text(Feld::EStart1), f.start1);
        EXPECT_EQ(form4.Text(Feld::EStart2), f.start2);
        EXPECT_TRUE(form4.messages.empty());
        EXPECT_TRUE(ziehungen.empty());
        EXPECT_EQ(geoeffnet, 1);
    }
}

TEST_F(HalbierungsBeispiel, FourShowsTheCurvesBehindItsMessageThenPreparesTheTerm)
{
    // PruefeBeispielVier checks that the first drawing still shows this term, taken before the
    // example replaces it.
    form1.Term = "x-0,5";
    // Each opening draws until the term changes sign.
    ziehungen = {0, 4, 4};
    zeige(HalbierungsBeispiele().at(3));
    PruefeBeispielVier(form1, form4.messages);
    EXPECT_EQ(form4.Text(Feld::EStart1), "13");
    // Three openings consume the three draws in order; the last one, 4, yields the start values 13
    // and 15.
    EXPECT_EQ(form4.Text(Feld::EStart2), "15");
    EXPECT_TRUE(ziehungen.empty());
    EXPECT_EQ(geoeffnet, 3);
}

TEST_F(HalbierungsBeispiel, FiveKeepsTheDrawnStartValues)
{
    form1.Term = "x";
    // sin(x) - 2x cos(x) changes sign between 1 and 2.
    ziehungen = {5, 1};
    zeige(HalbierungsBeispiele().at(4));
    EXPECT_EQ(form1.Term, "sin(x) - 2*x*cos(x)");
    EXPECT_EQ(form1.Zeilen, Liste{"sin(x) - 2*x*cos(x)"});
    EXPECT_EQ(form4.Text(Feld::EStart1), "1");
    EXPECT_EQ(form4.Text(Feld::EStart2), "2");
    EXPECT_TRUE(ziehungen.empty());
    EXPECT_EQ(geoeffnet, 1);
}
