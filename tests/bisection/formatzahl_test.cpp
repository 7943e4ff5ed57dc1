// SPDX-License-Identifier: GPL-3.0-or-later
#include "Blanks.h"
#include "bisection/FormatZahl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// One input and the exact text FormatZahl must return for it, blanks included; each loop prints
// the input when a text differs.
struct Fall {
    double v;
    std::string text;
};

} // namespace

TEST(FormatZahl, WritesThePatternWithItsBlanksRightAligned)
{
    // Texts that fit are 20 characters wide. Digits are grouped by threes on both sides of the
    // comma, and the fraction holds at most 12 places with trailing zeros dropped, so 0.1 + 0.2
    // becomes 0,3. A minus stands apart from the digits, by two blanks for -1.5 and by one for
    // -1234.
    const Fall faelle[] = {
        {0, blanks(16) + "0" + blanks(3)},
        {1.5, blanks(14) + "1,5" + blanks(3)},
        {0.0625, "           0,062 5  "},
        {std::sqrt(3.0), "   1,732 050 807 569"},
        {1234567.123456789, "1 234 567,123 456 788 95"},
        {2, blanks(16) + "2" + blanks(3)},
        {1000, blanks(12) + "1 000" + blanks(3)},
        {123456789, blanks(6) + "123 456 789   "},
        {0.1 + 0.2, blanks(14) + "0,3" + blanks(3)},
        {-1.5, blanks(11) + "-  1,5   "},
        {-0.75, "          -  0,75   "},
        {-1234, blanks(10) + "- 1 234   "},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(FormatZahl(f.v), f.text) << f.v;
}

TEST(FormatZahl, WritesSurplusIntegerDigitsAtTheFirstPosition)
{
    // Integer digits beyond the three right-hand groups stay together in the leftmost group, and
    // the text then grows past 20 characters. 123456789012345678.0 is written as the double it
    // becomes, ending in 680.
    const Fall faelle[] = {
        {1234567890, "     1234 567 890   "},
        {123456789012345678.0, "123456789012 345 680   "},
        {999999999999999872.0, "999999999999 999 872   "},
        {-1234567890.5, "  -1234 567 890,5   "},
        // 18 significant digits leave 8 places here.
        {1234567890.0000005, "1234 567 890,000 000 48 "},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(FormatZahl(f.v), f.text) << f.v;
}

TEST(FormatZahl, RoundsTheExactBinaryValueHalfUp)
{
    const Fall faelle[] = {
        // 0.99999999999949995...: the shortest text "0.9999999999995" would round up.
        {0.9999999999995, "   0,999 999 999 999"},
        // 0.0001220703125 exactly: a half rounds up, not to the even digit.
        {0.0001220703125, "   0,000 122 070 313"},
        // 9.99999999999950084...: the carry reaches the integer part.
        {9.9999999999995, blanks(15) + "10" + blanks(3)},
        // 2^-40 = 9.09e-13 rounds up to the last place.
        {std::ldexp(1.0, -40), "   0,000 000 000 001"},
        {1e-12, "   0,000 000 000 001"},
        // 4.9999999999999998994e-13 lies below the half.
        {5e-13, blanks(16) + "0" + blanks(3)},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(FormatZahl(f.v), f.text) << f.v;
}

TEST(FormatZahl, ValuesRoundingToZeroAreWrittenAsZeroWithoutSign)
{
    const std::string null = blanks(16) + "0" + blanks(3);
    // Anything that rounds to 0 at the twelfth place loses its minus, denormals and -0.0 included;
    // -6e-13 rounds to one unit of the last place and keeps its sign.
    for (const double v : {1e-13, -1e-13, -0.0, -4e-13, 5e-324, -5e-324})
        EXPECT_EQ(FormatZahl(v), null) << v;
    EXPECT_EQ(FormatZahl(-6e-13), "-  0,000 000 000 001");
}

TEST(FormatZahl, WritesTheGeneralNumberTextFromTenToTheEighteenOn)
{
    // From 1e18 on the text is mantissa and exponent with a comma, right-aligned in 20 columns
    // with no trailing blanks. -DBL_MAX needs 21 characters and shows 15 significant digits.
    const Fall faelle[] = {
        {1e18, blanks(16) + "1E18"},
        {-1e18, blanks(15) + "-1E18"},
        {1.5e300, blanks(13) + "1,5E300"},
        {-1.7976931348623157e308, "-1,79769313486232E308"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(FormatZahl(f.v), f.text) << f.v;
}
