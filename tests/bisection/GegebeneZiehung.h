// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A draw of "Neuer Versuch" from values a test gives.

#include <gtest/gtest.h>

#include <deque>

// The first of the values, taken from them; with none left the test fails
// and the draw is 0.
inline int NaechsteZiehung(std::deque<int>& werte)
{
    EXPECT_FALSE(werte.empty()) << "more draws than given";
    if (werte.empty())
        return 0;
    const int k = werte.front();
    werte.pop_front();
    return k;
}
