// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/ListenZeile.h"

#include <gtest/gtest.h>

// The term keeps the blank in front of the bracket, and a bound that is not given reads as plus or
// minus 1e100. A decimal comma is read as a point, and a bound such as 1/2 or Pi is worked out as
// a term.
TEST(ZeileZerlegen, SplitsTermAndInterval)
{
    const struct {
        const char* zeile;
        const char* term;
        Extended unten;
        Extended oben;
    } faelle[] = {
        {"x^2", "x^2", -1e100L, 1e100L},
        {"-1/x [-6,5;-1]", "-1/x ", -6.5L, -1},
        {"-x [-1;1]", "-x ", -1, 1},
        {"-1/x [1;5,5]", "-1/x ", 1, 5.5L},
        {"x [1/2;Pi]", "x ", 0.5L, 3.14159265358979323846264338327950288L},
        // Missing brackets and semicolons.
        {"x^2 [2]", "x^2 ", 2, 1e100L},
        {"x^2 [2", "x^2 ", 2, 1e100L},
        {"x^2 [2;5", "x^2 ", 2, 5},
        // Reversed bounds are exchanged; an empty bound reads as 0.
        {"x^2 [5;2]", "x^2 ", 2, 5},
        {"x^2 [;5]", "x^2 ", 0, 5},
        {"x^2 [2;]", "x^2 ", 0, 2},
        {"x^2 []", "x^2 ", 0, 1e100L},
        {"[1;2]", "", 1, 2},
        // Only the first of each bracket counts.
        {"x [1;2] [3;4]", "x ", 1, 2},
    };
    // Each field is checked on its own, and the line is printed so a failing case can be found.
    for (const auto& f : faelle) {
        const ZeilenTeile teile = ZeileZerlegen(f.zeile);
        EXPECT_EQ(teile.Term, f.term) << f.zeile;
        EXPECT_EQ(teile.Unten, f.unten) << f.zeile;
        EXPECT_EQ(teile.Oben, f.oben) << f.zeile;
    }
}

// Both bounds are read even when the first fails, so FehlerText keeps the message of the last
// unreadable bound: "b" overwrites "a".
TEST(ZeileZerlegen, UnreadableBoundsReadAsZeroLowerFirst)
{
    // FehlerText is global and outlives each call, so it is emptied before every case.
    FehlerText.clear();
    const ZeilenTeile teile = ZeileZerlegen("x [a;b]");
    EXPECT_EQ(teile.Unten, 0);
    EXPECT_EQ(teile.Oben, 0);
    EXPECT_EQ(FehlerText, "Syntaxf. in b");

    FehlerText.clear();
    EXPECT_EQ(ZeileZerlegen("x [a;3]").Unten, 0);
    EXPECT_EQ(FehlerText, "Syntaxf. in a");

    FehlerText.clear();
    ZeileZerlegen("x^2 [;]");
    EXPECT_EQ(FehlerText, ""); // empty bounds are no error
}

// A name is only replaced where an opening bracket follows, as "sqrt x" stays as it is; nested
// calls and repeated names are all replaced.
TEST(NamenErsetzen, ReplacesTheAliasesCaseSensitively)
{
    const struct {
        const char* term;
        const char* ersetzt;
    } faelle[] = {
        {"sqrt(x)+round(x)", "wur(x)+rou(x)"},
        {"sqrt(sqrt(x))*round(x)-round(2)", "wur(wur(x))*rou(x)-rou(2)"},
        {"Sqrt(x)", "Sqrt(x)"},
        {"SQRT(x)+Round(x)", "SQRT(x)+Round(x)"},
        {"sqrt x", "sqrt x"},
        {"x^2", "x^2"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(NamenErsetzen(f.term), f.ersetzt) << f.term;
}

// Counting starts at 1, and a run of blanks between words counts as one separator. A leading
// blank, though, starts an empty first word, and a word past the last one is empty.
TEST(Wort, GivesTheNthBlankSeparatedWord)
{
    const struct {
        const char* text;
        int n;
        const char* wort;
    } faelle[] = {
        {"Kreis 1 2 1/2", 1, "Kreis"},
        {"Kreis 1 2 1/2", 2, "1"},
        {"Kreis 1 2 1/2", 3, "2"},
        {"Kreis 1 2 1/2", 4, "1/2"},
        {"Kreis 1 2 1/2", 5, ""},
        {"Kreis  1,5 0 1/10 clred", 2, "1,5"},
        {"Kreis  1,5 0 1/10 clred", 5, "clred"},
        {"Kreis    1     2 ", 3, "2"},
        {"Kreis    1     2 ", 4, ""},
        {"Kreis", 1, "Kreis"},
        {"Kreis", 2, ""},
        {"", 1, ""},
        {"  a b ", 1, ""},
        {"  a b ", 2, "a"},
        // Only character 32 separates; a tab stays inside its word.
        {"a\tb c", 1, "a\tb"},
        {"a\tb c", 2, "c"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Wort(f.text, f.n), f.wort) << '"' << f.text << "\" " << f.n;
}

// Positions start at 1, and a position past the end gives an empty string rather than an error.
TEST(RestAb, GivesTheCharactersFromAPosition)
{
    EXPECT_EQ(RestAb("Kreis", 1), "Kreis");
    EXPECT_EQ(RestAb("Kreis", 3), "eis");
    EXPECT_EQ(RestAb("Kreis", 5), "s");
    EXPECT_EQ(RestAb("Kreis", 6), "");
    EXPECT_EQ(RestAb("Kreis", 9), "");
    EXPECT_EQ(RestAb("", 1), "");
}
