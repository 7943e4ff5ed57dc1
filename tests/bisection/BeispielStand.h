#pragma once
// What "Beispiel 4" of the bisection window leaves in the main window, with
// the window and without: its message, the curves drawn behind it, and the
// term prepared for the tool with its own unit lengths.

#include "tests/support/FakeHauptfenster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// The main window held the term "x-0,5" before.
inline void pruefeBeispielVier(const FakeHauptfenster& form1,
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
