// SPDX-License-Identifier: GPL-3.0-or-later
// The term language: operators, functions, parentheses, numbers, and the
// messages left in FehlerText in the order of evaluation.
#include "Fall.h"

#include "evaluator/mathKernIntern.h"

#include <numbers>

namespace {

// Operators are tried "+" first and each split is at the rightmost occurrence, so later operators
// bind tighter and chains group from the left. "8/4:2" splits at "/" into 8 and 4:2, giving 4.
// "2^3^2" is (2^3)^2 = 64. "sinx^2" splits at "^" before the function is seen, giving sin(x)^2.
TEST(TermWert, OperatorsAssociateLeftAndBindInTheirOrder)
{
    PruefeFaelle({
        {"1/3*x^3-3*x", 3, 0, 1e-15L, ""},
        {"10-4-3", 0, 3, 0, ""},
        // "+" splits before "-" at the same depth.
        {"10-4+3", 0, 9, 0, ""},
        {"x-1+1", 5, 5, 0, ""},
        {"8/4/2", 0, 1, 0, ""},
        {"2^3^2", 0, 64, 0, ""},
        {"8/4:2", 0, 4, 0, ""},
        {"8:4/2", 0, 1, 0, ""},
        {"6/2*3", 0, 9, 0, ""},
        {"6/2\xB7"
         "3",
         0, 9, 0, ""},
        {"2\xB7x+1", 4, 9, 0, ""},
        {"1+2*3^2", 0, 19, 0, ""},
        {"sinx^2", 1, std::sin(1.0L) * std::sin(1.0L), 0, ""},
        {"sin2*x", 3, std::sin(2.0L) * 3, 0, ""},
    });
}

// A leading minus gets a 0 in front, and an empty operand counts 0. "2*-3" splits at "-" into "2*"
// (2 times 0) and 3, giving -3. "1e-3" becomes 1 minus 3, giving -2. "2/-4" divides by an empty 0,
// reports it, and gives 0 - 4.
TEST(TermWert, MinusIsASubtractionNeverASign)
{
    PruefeFaelle({
        {"-x^2", 3, -9, 0, ""},
        {"(-x)^2", 3, 9, 0, ""},
        {"2*-3", 0, -3, 0, ""},
        {"x^-1", 4, 0, 0, ""},
        {"x^(-1)", 4, 0.25L, 0, ""},
        {"--x", 2, -2, 0, ""},
        {"2/-4", 0, -4, 0, "Div. durch Null"},
        {"1e-3", 0, -2, 0, ""},
        {"1e3", 0, 1000, 0, ""},
        {"- 1 / x", 4, -0.25L, 0, ""},
        {"2*(-3)", 0, -6, 0, ""},
    });
}

// 0.5 rounds to 0 and 2.5 rounds to 2, so 2^0.5 is 1 and 2^2.5 is 4.
TEST(TermWert, ExponentsAreRoundedHalfToEven)
{
    PruefeFaelle({
        {"2^0.5", 0, 1, 0, ""},
        {"2^1.5", 0, 4, 0, ""},
        {"2^2.5", 0, 4, 0, ""},
        {"2^(-0.5)", 0, 1, 0, ""},
        {"2^(-1.5)", 0, 0.25L, 0, ""},
        {"0^0", 0, 1, 0, ""},
        {"x^0", 0, 1, 0, ""},
        {"(-2)^3", 0, -8, 0, ""},
    });
}

// An empty operand is 0 without a message: "2*" is 0, "2^" is 2^0 = 1, and "sin" is sin(0).
TEST(TermWert, EmptyTermsAndOperandsCountZeroSilently)
{
    PruefeFaelle({
        {"", 7, 0, 0, ""},
        {"   ", 7, 0, 0, ""},
        {"2+", 0, 2, 0, ""},
        {"2*", 0, 0, 0, ""},
        {"2^", 0, 1, 0, ""},
        {"+5", 0, 5, 0, ""},
        {"sin", 0, 0, 0, ""},
        {"()", 0, 0, 0, ""},
    });
}

// Blanks are removed before the function name is matched, and names are case-sensitive, so "Sin"
// is a syntax error.
TEST(TermWert, FunctionNamesTakeEverythingBehindThem)
{
    const Extended s1 = std::sin(1.0L);
    PruefeFaelle({
        {"sinx", 1, s1, 0, ""},
        {"sin(x)", 1, s1, 0, ""},
        {"sin (x)", 1, s1, 0, ""},
        {"cos(0)", 0, 1, 0, ""},
        {"atn(1)", 0, Pi / 4, 1e-18L, ""},
        {"abs(-3)", 0, 3, 0, ""},
        {"exp(1)", 0, std::numbers::e_v<Extended>, 1e-18L, ""},
        {"ln(exp(2))", 0, 2, 1e-18L, ""},
        {"wur(16)", 0, 4, 0, ""},
        {"Sin(x)", 1, 0, 0, "Syntaxf. in Sin(x)"},
        {"sqrt(4)", 0, 0, 0, "Syntaxf. in sqrt(4)"},
    });
}

// The text is cut back to its last ")" and only the inside is evaluated, so the "2" in "(x+1)2" is
// dropped and the value is x + 1 = 2.
TEST(TermWert, ParenthesesDropWhatFollowsTheirEnd)
{
    PruefeFaelle({
        {"(x+1)2", 1, 2, 0, ""},
        {"((x))", 3, 3, 0, ""},
        {"(x", 4, 0, 0, "(x|-1 Klammern zu viel!"},
        {"(x+1", 5, 1, 0, "(x|-1 Klammern zu viel!"},
        {"(x)+1)", 2, 1, 0, "Syntaxf. in x)"},
        {"(x*2", 5, 0, 0, "(x|-1 Klammern zu viel!"},
        {"x+1)", 1, 0, 0, "Syntaxf. in x+1)"},
        {"2(x)", 1, 0, 0, "Syntaxf. in 2(x)"},
        {"(2)(3)", 1, 0, 0, "Syntaxf. in 2)(3"},
    });
}

// Nothing but the exact names "Pi" and "x" is accepted; there is no implied multiplication ("2x").
// A tab is no blank, so it stays in the reported text. Blanks are removed, so "y z" is reported as
// "yz".
TEST(TermWert, ConstantsAndVariableAreExact)
{
    PruefeFaelle({
        {"Pi", 0, Pi, 0, ""},
        {"x", -2.5L, -2.5L, 0, ""},
        {"pi", 1, 0, 0, "Syntaxf. in pi"},
        {"X", 1, 0, 0, "Syntaxf. in X"},
        {"2*y", 0, 0, 0, "Syntaxf. in y"},
        {"2x", 1, 0, 0, "Syntaxf. in 2x"},
        {"x\xB2", 1, 0, 0, "Syntaxf. in x\xB2"},
        {"x\t+1", 1, 1, 0, "Syntaxf. in x\t"},
        {"2 * y z", 0, 0, 0, "Syntaxf. in yz"},
    });
}

// The whole operand must be a number. A value that overflows ("2e4932") is reported as a syntax
// error.
TEST(TermWert, NumbersAcceptCommaAndPoint)
{
    PruefeFaelle({
        {"1,5", 0, 1.5L, 0, ""},
        {"1.5", 0, 1.5L, 0, ""},
        {".5", 0, 0.5L, 0, ""},
        {"5.", 0, 5, 0, ""},
        {".", 0, 0, 0, ""},
        {"1e", 0, 1, 0, ""},
        {"2,5E2", 0, 250, 0, ""},
        {"1.000,5", 0, 0, 0, "Syntaxf. in 1.000,5"},
        {"1,5x", 0, 0, 0, "Syntaxf. in 1,5x"},
        {"2e4932", 0, 0, 0, "Syntaxf. in 2e4932"},
    });
}

// Each message replaces the one before; the last one set stays.
TEST(TermWert, MessagesFollowTheOrderOfEvaluation)
{
    // The left side is evaluated before the right. "ln(0)+2*y" therefore ends with the message
    // from y. In the last case ln(0) counts 0, and the final sum 1e4932+1e4932 overflows, so the
    // whole term is reported.
    PruefeFaelle({
        {"1/ln(0)", 0, 0, 0, "Div. durch Null"},
        {"ln(0)+2*y", 0, 0, 0, "Syntaxf. in y"},
        {"2*y+ln(0)", 0, 0, 0, "Logarithmus von 0"},
        {"wur(-1)+1/0", 0, 0, 0, "Div. durch Null"},
        {"1/0+wur(-1)", 0, 0, 0, "Fehler:neg. Wurzel"},
        {"10^5000+1/0", 0, 0, 0, "Div. durch Null"},
        {"1/0+10^5000", 0, 0, 0, "Fehler in 10^5000"},
        {"ln(0)+1e4932+1e4932", 0, 0, 0, "Fehler in ln(0)+1e4932+1e4932"},
    });
}

TEST(TermWert, LeavesAnEarlierMessageWhenNothingFails)
{
    // A successful evaluation must not clear an old message.
    FehlerText = "alt";
    EXPECT_EQ(TermWert("x+1", 1), 2);
    EXPECT_EQ(FehlerText, "alt");
}

TEST(ZahlWert, IsTheValueAtZero)
{
    // ZahlWert evaluates at x = 0. The reported text "HalloWelt" shows that the blanks were
    // removed first.
    FehlerText = "alt";
    EXPECT_EQ(ZahlWert("1/4"), 0.25L);
    EXPECT_EQ(ZahlWert("x+3"), 3);
    EXPECT_EQ(ZahlWert("   "), 0);
    EXPECT_EQ(FehlerText, "alt");
    EXPECT_EQ(ZahlWert("Hallo Welt"), 0);
    EXPECT_EQ(FehlerText, "Syntaxf. in HalloWelt");
}

TEST(IstLeer, AcceptsOnlyBlanks)
{
    EXPECT_TRUE(IstLeer(""));
    EXPECT_TRUE(IstLeer("   "));
    // Only the space character counts as blank; a tab makes the text non-empty.
    EXPECT_FALSE(IstLeer("\t"));
    EXPECT_FALSE(IstLeer(" x "));
}

TEST(Getrimmt, RemovesControlCharactersAndBlanksAtBothEnds)
{
    EXPECT_EQ(Getrimmt("  x^2  "), "x^2");
    EXPECT_EQ(Getrimmt("\t\r\n\x01x y\x1F "), "x y");
    EXPECT_EQ(Getrimmt(" \t "), "");
    // Bytes above 127 are characters, not control codes.
    EXPECT_EQ(Getrimmt("\xA0x\xB7"), "\xA0x\xB7");
}

} // namespace
