// SPDX-License-Identifier: GPL-3.0-or-later
#include "contracts/UngueltigeLaenge.h"

#include <gtest/gtest.h>

// Digits, commas and slashes may mix in any order, even with a leading comma, a leading slash or
// leading zeros, provided the last character is a digit.
TEST(UngueltigeLaenge, AcceptsDigitsCommasAndSlashesEndingInADigit)
{
    for (const char* text : {"1", "2", "0,5", "1/2", "1/90", "0", ",5", "/2", "1,2/3,4", "007"})
        EXPECT_FALSE(UngueltigeLaenge(text)) << text;
}

TEST(UngueltigeLaenge, RejectsEverythingElse)
{
    for (const char* text : {"", "-1", "1.5", "1/", "1,", " 1", "1 ", "Pi", "2*3", "1e2", "\xB9"})
        EXPECT_TRUE(UngueltigeLaenge(text)) << text;
}
