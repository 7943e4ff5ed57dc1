// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/AchsenText.h"

#include "platform/DecimalSeparator.h"
#include "tests/support/TestLocales.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Beschriftung {
    Extended wert;
    Extended schritt;
    const char* text;
};

const Beschriftung Beschriftungen[] = {
    {8, 1, "8"},
    {-8, 1, "8"},
    {0, 1, "0"},
    {-0.0L, 1, "0"},
    {-16, 2, "16"},
    {2.5L, 2.5L, "2,5"},
    // Pattern by step, on both sides of each limit. The limits are decimals:
    // the double nearest 0.1 lies above 0.1, and the one just below it not.
    {12.34L, 10.0001L, "12"},
    {12.34L, 10, "12,3"},
    {1.234L, 1.0001L, "1,2"},
    {1.234L, 1, "1,23"},
    {1.23456789L, 0.1, "1,23"},
    {1.23456789L, 0.1L, "1,23"},
    {1.23456789L, std::nextafter(0.1, 0.0), "1,235"},
    {1.23456789L, 0.01, "1,235"},
    {1.23456789L, std::nextafter(0.01, 0.0), "1,2346"},
    {1.23456789L, 0.001, "1,2346"},
    {1.23456789L, std::nextafter(0.001, 0.0), "1,23457"},
    {1.23456789L, 0.0001, "1,23457"},
    {1.23456789L, std::nextafter(0.0001, 0.0), "1,234568"},
    {1.23456789L, 0.00001, "1,234568"},
    {1.23456789L, std::nextafter(0.00001, 0.0), "1,2345679"},
    {1.23456789L, 0, "1,2345679"},
    {1.23456789L, 1e400L, "1"},
    {1.0L / 3, -1, "0,3333333"},
    {1e-9L, 1e-9L, "0"},
    // Rounded on the exact binary value: exact halves go up, and decimal
    // halves that lie a little below in binary go down.
    {0.125L, 0.125L, "0,13"},
    {12.5L, 12.5L, "13"},
    {-2.5L, 12.5L, "3"},
    {1.25L, 2, "1,3"},
    {0.35L, 5, "0,3"},      // 0.34999999999999997779...
    {2.675L, 0.5L, "2,67"}, // 2.67499999999999982236...
    {0.45L, 5, "0,5"},      // 0.45000000000000001110...
    // Every digit the pattern asks for, also beyond fifteen.
    {123456789.1234567L, 1e-9L, "123456789,1234567"},
    {98765432109.87654L, 0.00001L, "98765432109,876541"}, // ...87654113769531
    // Trailing zeros and carries.
    {0.5L, 0.5L, "0,5"},
    {3, 0.5L, "3"},
    {9.996L, 1, "10"},
    {0.96L, 5, "1"},
    {0.04L, 20, "0"},
    {0.5L, 20, "1"},
    {1e20L, 1e20L, "100000000000000000000"},
    {123456789012345678.0L, 100, "123456789012345680"}, // the double nearest
    {30, 4, "30"},
};

void pruefeBeschriftungen()
{
    for (const auto& f : Beschriftungen)
        EXPECT_EQ(AchsenText(f.wert, f.schritt), f.text)
            << double(f.wert) << " " << double(f.schritt);
}

} // namespace

TEST(AchsenText, FormatsTheAbsoluteValueWithTheDecimalsTheStepCallsFor) { pruefeBeschriftungen(); }

TEST(AchsenText, UsesTheUsersDecimalSeparator)
{
    setDecimalSeparator('.');
    const std::string text = AchsenText(2.5L, 2.5L);
    setDecimalSeparator(',');
    EXPECT_EQ(text, "2.5");
}

TEST(AchsenText, ValuesBeyondTheDoubleRangeShowAsInfinite)
{
    EXPECT_EQ(AchsenText(1e400L, 1e400L), "INF");
    EXPECT_EQ(AchsenText(-1e400L, 1), "INF");
}

// QApplication sets the C library's locale from the environment: the labels
// stay the same, also where its decimal separator takes two bytes (ps_AF).
TEST(AchsenText, IgnoresTheProgramsLocale)
{
    for (const char* quelle : {"de_DE", "en_US", "ps_AF"}) {
        SCOPED_TRACE(quelle);
        const ProgramLocale locale(testLocale(quelle));
        pruefeBeschriftungen();
    }
}
