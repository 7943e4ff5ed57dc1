// SPDX-License-Identifier: GPL-3.0-or-later
#include "bisection/Zufall.h"

#include <gtest/gtest.h>

#include <map>

TEST(UhrZiehung, DrawsEveryIntegerFromMinusTenToNineAndNothingElse)
{
    const Ziehung ziehe = UhrZiehung();
    std::map<int, int> anzahl;
    for (int i = 0; i < 4000; ++i)
        ++anzahl[ziehe()];
    ASSERT_EQ(anzahl.size(), 20u);
    EXPECT_EQ(anzahl.begin()->first, -10);
    EXPECT_EQ(anzahl.rbegin()->first, 9);
    // 200 expected each; far below 100 would mean a skewed draw.
    for (const auto& [k, n] : anzahl)
        EXPECT_GT(n, 100) << k;
}
