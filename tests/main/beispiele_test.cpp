// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's examples without a window: each one's steps on the fake
// main window, from a state that every example changes somewhere.
#include "main/Beispiele.h"
#include "tests/support/FakeHauptfenster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs an example's steps through BeispielAusfuehren on a fake main window that starts with fixed
// fields, and keeps the fake, a count of list-editor openings and every message text. The tests
// take the last recorded drawing for what the example drew, and read Ey0 and Ableitung from the
// fake afterwards. Each table row names the fields an example must leave behind. Messages are
// matched by their beginning, except one that is also checked by its ending.
struct Ausgang {
    FakeHauptfenster form1;
    int listeneditor = 0;
    std::vector<std::string> meldungen;
};

Ausgang Ausgefuehrt(const Beispiel& Schritte)
{
    Ausgang a;
    // Ex0 and Ey0 start at "5" and Alle starts true, so a row that expects "0" or false shows that
    // the example itself set that field.
    a.form1.Term = "x";
    a.form1.ELEx = "3";
    a.form1.ELEy = "3";
    a.form1.Ex0 = "5";
    a.form1.Ey0 = "5";
    a.form1.Alle = true;
    a.form1.Zeilen = {"x"};
    // Both callbacks only count and collect, so a test can tell an example that opens the list
    // editor from one that only shows a message.
    BeispielAusfuehren(Schritte, a.form1,
                       {.Listebearbeiten = [&a] { ++a.listeneditor; },
                        .Meldung = [&a](const std::string& Text) { a.meldungen.push_back(Text); }});
    return a;
}

} // namespace

TEST(Beispiele, DrawTheirTermsWithTheirFieldsAndSayWhatTheyShow)
{
    struct Fall {
        const char* name;
        const Beispiel& beispiel;
        std::string term, lex, ley, x0, y0;
        bool ableitung, alle;
        std::string meldung; // its beginning; empty: none
    };
    // Each row reads: name, example, then the expected term, x unit, y unit, x origin, y origin,
    // derivative box, Alle box and the message's beginning.
    const Fall faelle[] = {
        {"derivative", BeispielMitAbleitung(), "x/(x+1)/(x-1)", "1", "1", "0", "0", true, false,
         "Das K\xE4stchen \"auch Ableitung\" ist aktiviert."},
        {"unit lengths", BeispielLaengeneinheiten(), "1/50*exp(abs(x))*sin(Pi/2*x)", "1/2", "2",
         "5", "5", true, false, "Die L\xE4ngeneinheit auf der x-Achse ist nun 0,5 cm"},
        {"tangent", BeispielTangens(), "tan(Pi*x)", "2", "1/2", "5", "5", true, false, ""},
        {"Gauss bracket", BeispielGaussKlammer(), "3*(x/2+1/3-int(x/2+1/3))", "1", "1", "5", "5",
         false, false, "Die Gau\xDF'sche Klammerfunktion hei\xDFt hier int(x)."},
        {"M76", BeispielM76(), "x/(x-6)/(x-8) + 5", "1", "1/4", "7", "6", false, false, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Ausgang a = Ausgefuehrt(f.beispiel);
        // Guards back() below, which must not be called on an empty list of drawings.
        ASSERT_FALSE(a.form1.drawings.empty());
        const FakeHauptfenster::Drawing& d = a.form1.drawings.back();
        EXPECT_EQ(d.Term, f.term);
        EXPECT_EQ(d.ELEx, f.lex);
        EXPECT_EQ(d.ELEy, f.ley);
        EXPECT_EQ(d.Ex0, f.x0);
        // Ey0 and Ableitung are read from the fake after the run, not from the drawing snapshot.
        EXPECT_EQ(a.form1.Ey0, f.y0);
        EXPECT_EQ(a.form1.Ableitung, f.ableitung);
        EXPECT_EQ(d.Alle, f.alle);
        EXPECT_EQ(a.listeneditor, 0);
        // An empty expectation demands no message at all; otherwise there must be exactly one.
        if (f.meldung.empty()) {
            EXPECT_TRUE(a.meldungen.empty());
        } else {
            ASSERT_EQ(a.meldungen.size(), 1u);
            // Only the first f.meldung.size() characters are compared; a shorter message yields a
            // shorter substring, and the comparison fails.
            EXPECT_EQ(a.meldungen[0].substr(0, f.meldung.size()), f.meldung);
        }
    }
}

TEST(Beispiele, GaussBracketExplainsWhyFloorIsNotTruncation)
{
    const Ausgang a = Ausgefuehrt(BeispielGaussKlammer());
    ASSERT_EQ(a.meldungen.size(), 1u);
    // The other test matches only this message's beginning, so here its ending is checked.
    EXPECT_TRUE(a.meldungen[0].ends_with(
        "\r          (Schneidet man die Nachkommastellen einfach ab, erh\xE4lt man f\xE4lschlich "
        "int(-4,1) = -4.)"));
}

TEST(Beispiele, ListExamplesDrawAllTheirLinesAndOpenTheListEditor)
{
    struct Fall {
        const char* name;
        const Beispiel& beispiel;
        // The expected lines of the list the example draws; a piecewise line carries its interval
        // after the term.
        Liste zeilen;
        std::string meldung;
    };
    const Fall faelle[] = {
        {"list",
         BeispielListe(),
         {"x", "x^2", "x^3", "x^4", "x^5", "1/x", "1/x^2"},
         "Das K\xE4stchen \"Alle\" ist nun aktiviert."},
        {"piecewise",
         BeispielAbschnittweise(),
         {"-1/x [-6,5;-1]", "-x [-1;1]", "-1/x [1;5,5]"},
         "Hinter dem Funktionsterm kann das Intervall [a;b]"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Ausgang a = Ausgefuehrt(f.beispiel);
        ASSERT_FALSE(a.form1.drawings.empty());
        const FakeHauptfenster::Drawing& d = a.form1.drawings.back();
        EXPECT_TRUE(d.Alle);
        // List examples draw with Alle ticked and an empty term field, so only the lines count.
        EXPECT_EQ(d.Term, "");
        EXPECT_EQ(d.Zeilen, f.zeilen);
        // Unlike the single-term examples, each of these opens the list editor exactly once.
        EXPECT_EQ(a.listeneditor, 1);
        ASSERT_EQ(a.meldungen.size(), 1u);
        EXPECT_EQ(a.meldungen[0].substr(0, f.meldung.size()), f.meldung);
    }
}
