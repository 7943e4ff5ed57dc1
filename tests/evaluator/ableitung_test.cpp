// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric derivative: a central difference quotient with h = 1e-6.
#include "evaluator/mathKern.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(AbleitungsWert, IsTheCentralDifferenceQuotient)
{
    FehlerText.clear();
    EXPECT_NEAR(static_cast<double>(AbleitungsWert("x^2", 3)), 6.0, 1e-9);
    EXPECT_EQ(AbleitungsWert("abs(x)", 0), 0);
    EXPECT_NEAR(static_cast<double>(AbleitungsWert("sin(x)", 1)), std::cos(1.0), 1e-9);
    EXPECT_EQ(FehlerText, "");
}

// The side that fails counts 0, and its message stays.
TEST(AbleitungsWert, KeepsTheMessagesOfBothEvaluations)
{
    FehlerText.clear();
    // ln(1e-6) / 2e-6
    EXPECT_NEAR(static_cast<double>(AbleitungsWert("ln(x)", 0)), -6907755.278982137, 1e-6);
    EXPECT_EQ(FehlerText, "Logarithmus von -1E-6");
}

// A difference or quotient beyond the extended range gives 6.1 silently.
TEST(AbleitungsWert, OverflowGivesSixPointOne)
{
    FehlerText.clear();
    EXPECT_EQ(AbleitungsWert("1e4932*(x/abs(x))", 0), 6.1L);
    EXPECT_EQ(AbleitungsWert("1e4930*(x/abs(x))/2", 0), 6.1L);
    EXPECT_EQ(FehlerText, "");
}

} // namespace
