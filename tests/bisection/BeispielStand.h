// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the bisection window's examples find and leave in the main window,
// checked alike with the window and without.

#include "tests/support/FakeHauptfenster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// A main window with a term, a list and number fields that the examples replace.
inline FakeHauptfenster andererStand()
{
    FakeHauptfenster form1;
    form1.Term = "x";
    form1.Zeilen = {"x", "tan(x)"};
    form1.ELEx = "7";
    form1.ELEy = "8";
    form1.Ex0 = "9";
    form1.Ey0 = "10";
    return form1;
}

// After "Beispiel 1" to "Beispiel 3": the term alone in the list, the unit
// lengths 1 and M(0|0), already for the first drawing.
inline void PruefeVorbereitet(const FakeHauptfenster& form1, const std::string& term)
{
    EXPECT_EQ(form1.Term, term);
    EXPECT_EQ(form1.Zeilen, Liste{term});
    EXPECT_EQ(form1.ELEx, "1");
    EXPECT_EQ(form1.ELEy, "1");
    EXPECT_EQ(form1.Ex0, "0");
    EXPECT_EQ(form1.Ey0, "0");
    EXPECT_EQ(form1.drawings.front().ELEx, "1");
}

// "Beispiel 4": its message, the curves drawn behind it, and the term
// prepared with its own unit lengths. The main window held "x-0,5" before.
inline void PruefeBeispielVier(const FakeHauptfenster& form1,
                               const std::vector<std::string>& meldungen)
{
    EXPECT_EQ(
        meldungen,
        std::vector<std::string>{"Die Schnittpunkte der Kurven y=x und y=tan(x) sollen bestimmt "
                                 "werden. Dazu wird die Gleichung x=tan(x)=sin(x)/cos(x) umgeformt "
                                 "in sin(x) - x*cos(x) = 0"});
    // The drawing behind the message: both curves with the unit lengths 1/5.
    const auto kurven = std::find_if(form1.drawings.begin(), form1.drawings.end(),
                                     [](const FakeHauptfenster::Drawing& d) {
                                         return d.Zeilen == Liste{"x", "tan(x)"};
                                     });
    ASSERT_NE(kurven, form1.drawings.end());
    EXPECT_EQ(kurven->ELEx, "1/5");
    EXPECT_EQ(kurven->ELEy, "1/5");
    EXPECT_TRUE(kurven->Alle);
    EXPECT_EQ(form1.drawings.front().Zeilen, Liste{"x-0,5"});

    EXPECT_EQ(form1.Term, "sin(x)  - x*cos(x)");
    EXPECT_EQ(form1.Zeilen, Liste{"sin(x)  - x*cos(x)"});
    EXPECT_EQ(form1.drawings.back().ELEx, "1/10");
    EXPECT_EQ(form1.ELEx, "1/10");
    EXPECT_EQ(form1.ELEy, "1/10");
    EXPECT_EQ(form1.Ex0, "0");
    EXPECT_EQ(form1.Ey0, "0");
}
