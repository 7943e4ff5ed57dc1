// SPDX-License-Identifier: GPL-3.0-or-later
// The general number text: 15 significant digits, a half rounded away from
// zero on the exact binary value, fixed or scientific notation.
#include "evaluator/mathKern.h"
#include "tests/support/TestLocales.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct Text {
    Extended wert;
    const char* text;
};

const Text Notationen[] = {
    {0, "0"},
    {-0.0L, "0"},
    {2, "2"},
    {-1.5L, "-1,5"},
    {2.0L / 3, "0,666666666666667"},
    {-2.0L / 3, "-0,666666666666667"},
    {0.0001L, "0,0001"},
    {0.00005L, "5E-5"},
    {-0.00012L, "-0,00012"},
    {1e14L, "100000000000000"},
    {1e15L, "1E15"},
    {1e19L, "1E19"},
    {1.5e20L, "1,5E20"},
    {1.5e-5L, "1,5E-5"},
    {-1e-6L, "-1E-6"},
    {123.456L, "123,456"},
    {1.000000000000002L, "1"},
    {123456789012345678.0L, "1,23456789012346E17"},
    {std::numeric_limits<Extended>::max(), "1,18973149535723E4932"},
    {std::numeric_limits<Extended>::denorm_min(), "3,64519953188247E-4951"},
};

TEST(ZahlText, WritesFixedAndScientificNotation)
{
    for (const Text& f : Notationen)
        EXPECT_EQ(ZahlText(f.wert), f.text) << static_cast<double>(f.wert);
}

// QApplication sets the C library's locale from the environment: the texts
// stay the same, also where its decimal separator takes two bytes (ps_AF).
TEST(ZahlText, IgnoresTheProgramsLocale)
{
    for (const char* quelle : {"de_DE", "en_US", "ps_AF"}) {
        SCOPED_TRACE(quelle);
        const ProgramLocale locale(testLocale(quelle));
        for (const Text& f : Notationen)
            EXPECT_EQ(ZahlText(f.wert), f.text) << static_cast<double>(f.wert);
        EXPECT_EQ(ZahlText(123456789012344.5L), "123456789012345");
    }
}

// Exact halves at the 16th digit: printf would round them to even.
TEST(ZahlText, RoundsExactHalvesAwayFromZero)
{
    EXPECT_EQ(ZahlText(123456789012344.5L), "123456789012345");
    EXPECT_EQ(ZahlText(-123456789012344.5L), "-123456789012345");
    EXPECT_EQ(ZahlText(12345678901234.25L), "12345678901234,3");
    EXPECT_EQ(ZahlText(999999999999999.5L), "1E15");
    EXPECT_EQ(ZahlText(999999999999999.25L), "999999999999999");
}

TEST(ZahlText, JustBelowAHalfRoundsDown)
{
    // 123456789012344.5 minus one unit in the last place of the significand.
    const Extended knapp = std::nextafter(123456789012344.5L, 0.0L);
    EXPECT_EQ(ZahlText(knapp), "123456789012344");
}

} // namespace
