// SPDX-License-Identifier: GPL-3.0-or-later
// The guarded functions at the edges of their guards, their messages, and
// the degree forms.
#include "Fall.h"

#include "evaluator/mathKernIntern.h"

namespace {

// asn(0.9999999999999995) equals Pi/2 exactly, while 1.000000000000002 is rejected. A rejection
// message is the function name followed by the argument as shown, with as_ and ac_ reporting as
// asn and acs.
TEST(Funktionen, ArcSineAndArcCosineAtTheirEnds)
{
    PruefeFaelle({
        {"asn(1)", 0, Pi / 2, 0, ""},
        {"asn(-1)", 0, -Pi / 2, 0, ""},
        {"asn(0.9999999999999995)", 0, Pi / 2, 0, ""},
        {"asn(0.5)", 0, Pi / 6, 1e-18L, ""},
        {"asn(2)", 0, 0, 0, "asn2"},
        {"asn(1.000000000000002)", 0, 0, 0, "asn1"},
        {"as_(0.5)", 0, 30, 1e-15L, ""},
        {"acs(1)", 0, 0, 0, ""},
        {"acs(-1)", 0, Pi, 0, ""},
        {"acs(0)", 0, Pi / 2, 1e-18L, ""},
        {"acs(-3)", 0, 0, 0, "acs-3"},
        {"ac_(2)", 0, 0, 0, "acs2"},
        {"ac_(0,5)", 0, 60, 1e-15L, ""},
        {"as_(-1,5)", 0, 0, 0, "asn-1,5"},
    });
}

TEST(Funktionen, DegreeForms)
{
    PruefeFaelle({
        {"at_(1)", 0, 45, 1e-15L, ""},
        {"si_(30)", 0, 0.5L, 1e-17L, ""},
        {"co_(60)", 0, 0.5L, 1e-17L, ""},
        {"ta_(45)", 0, 1, 1e-17L, ""},
    });
}

// tan of 1e19 is rejected with a message, while sin and cos of the same angle yield 0 silently.
TEST(Funktionen, TangentAndHugeAngles)
{
    PruefeFaelle({
        {"tan(1e19)", 0, 0, 0, "tan1E19"},
        {"sin(1e19)", 0, 0, 0, ""},
        {"cos(1e19)", 0, 0, 0, ""},
        {"tan(0)", 0, 0, 0, ""},
        {"tan(1)", 0, std::sin(1.0L) / std::cos(1.0L), 0, ""},
    });
    // Pi/2 is not rejected: the tangent there is merely huge.
    FehlerText.clear();
    EXPECT_GT(std::fabs(TermWert("tan(Pi/2)", 0)), 1e18L);
    EXPECT_EQ(FehlerText, "");
    // ta_ reports the angle in radians.
    EXPECT_EQ(TermWert("ta_(1e30)", 0), 0);
    // The argument appears in the message after conversion to radians, that is 1e30 times pi/180.
    EXPECT_EQ(FehlerText, "tan" + ZahlText(1e30L * 0.01745329251994329576923690768488612713443L));
}

// A quotient by 5e-16 counts as division by zero, yet ":" by 1e-15 gives 1e15. The logarithm guard
// rejects arguments below 1E-15 in the same way.
TEST(Funktionen, RootLogarithmAndQuotientGuards)
{
    PruefeFaelle({
        {"wur(-1)", 0, 0, 0, "Fehler:neg. Wurzel"},
        {"wur(0)", 0, 0, 0, ""},
        {"1/0", 0, 0, 0, "Div. durch Null"},
        {"1/0.0000000000000005", 0, 0, 0, "Div. durch Null"},
        {"1:0.000000000000001", 0, 1e15L, 1, ""},
        {"ln(0)", 0, 0, 0, "Logarithmus von 0"},
        {"ln(0.0000000000000005)", 0, 0, 0, "Logarithmus von 5E-16"},
        // Only arguments below 1E-15 are rejected.
        {"ln(0.000000000000001)", 0, -34.538776394910684L, 1e-14L, ""},
        {"lg(-1)", 0, 0, 0, "Logarithmus von -1"},
        {"lb(0)", 0, 0, 0, "Logarithmus von 0"},
        {"lg(100)", 0, 2, 1e-18L, ""},
        {"lb(8)", 0, 3, 1e-18L, ""},
        {"ln(x)", -2.5L, 0, 0, "Logarithmus von -2,5"},
    });
}

TEST(Funktionen, RoundingFunctions)
{
    PruefeFaelle({
        {"int(2.5)", 0, 2, 0, ""},
        {"int(-2.5)", 0, -3, 0, ""},
        {"int(-3)", 0, -3, 0, ""},
        {"rou(2.5)", 0, 3, 0, ""},
        {"rou(2.4)", 0, 2, 0, ""},
        {"rou(-2.5)", 0, -2, 0, ""},
        {"rou(-2.7)", 0, -2, 0, ""},
        {"rou(-0.4)", 0, 0, 0, ""},
    });
    // GaussKlammer is the floor, so -0.5 gives -1. -1e30 is already whole and comes back
    // unchanged.
    EXPECT_EQ(GaussKlammer(-0.5L), -1);
    EXPECT_EQ(GaussKlammer(3), 3);
    EXPECT_EQ(GaussKlammer(2.999L), 2);
    EXPECT_EQ(GaussKlammer(-1e30L), -1e30L);
}

// "sgn", which the help text lists, is a three-letter name like the others.
TEST(Funktionen, SignumIsMinusOneZeroOrOne)
{
    // Signed zero gives 0. Tiny and huge values give plus or minus 1 by their sign. At x=-2
    // "sgnx^2" gives 1, so the power is inside the sign function. At x=4 "sgn x-1" gives 0, so the
    // minus is outside.
    PruefeFaelle({
        {"sgn(x)", -2.5L, -1, 0, ""},
        {"sgn(x)", 3, 1, 0, ""},
        {"sgn(x)", 0, 0, 0, ""},
        {"sgn(x)", -0.0L, 0, 0, ""},
        {"sgn(x)", 1e-4000L, 1, 0, ""},
        {"sgn(x)", -1e4000L, -1, 0, ""},
        {"sgn(-3)", 0, -1, 0, ""},
        {"sgn (x) * 5", -2, -5, 0, ""},
        // Like every name it takes everything behind it but yields to operators.
        {"sgnx^2", -2, 1, 0, ""},
        {"sgn x-1", 4, 0, 0, ""},
        {"sgn(ln(0))", 0, 0, 0, "Logarithmus von 0"},
        {"sgn(1e4932*x*10)", 1, 0, 0, "Fehler in 1e4932*x*10"},
        {"Sgn(x)", 1, 0, 0, "Syntaxf. in Sgn(x)"},
        {"sng(x)", 1, 0, 0, "Syntaxf. in sng(x)"},
    });
    // -0 must come out as +0, not merely compare equal to 0.
    EXPECT_FALSE(std::signbit(TermWert("sgn(x)", -0.0L))) << "0, not -0";
}

// The floor through rounding to nearest: halves, values just beside whole
// numbers, signed zeros and the edge where every value is whole.
TEST(Funktionen, GaussKlammerIsTheFloorBitForBit)
{
    // Halves, values one step beside whole numbers, signed zeros and tiny values. Also values near
    // 2^62, 2^63 and 2^64 and 1e300, where every representable value is already whole.
    const Extended werte[] = {0.0L,
                              -0.0L,
                              0.3L,
                              -0.3L,
                              0.5L,
                              -0.5L,
                              0.7L,
                              -0.7L,
                              1.5L,
                              -1.5L,
                              2.5L,
                              -2.5L,
                              1e-4950L,
                              -1e-4950L,
                              0x1p62L + 0.5L,
                              -0x1p62L - 0.5L,
                              0x1p63L - 1,
                              -0x1p63L + 1,
                              0x1p63L,
                              -0x1p63L,
                              0x1p64L,
                              1e300L,
                              -1e300L,
                              std::nextafter(3.0L, 0.0L),
                              std::nextafter(-3.0L, 0.0L),
                              std::nextafter(-3.0L, -4.0L)};
    // Both value and sign bit must match std::floor, so floor(-0) has to stay -0.
    for (const Extended a : werte) {
        const Extended erwartet = std::floor(a);
        const Extended g = GaussKlammer(a);
        EXPECT_EQ(g, erwartet) << static_cast<double>(a);
        EXPECT_EQ(std::signbit(g), std::signbit(erwartet)) << static_cast<double>(a);
    }
}

// Each guard returns 0 on rejection and replaces FehlerText rather than appending to it. Every
// message is therefore checked on its own.
TEST(Funktionen, GuardsCalledDirectlyReportAndYieldZero)
{
    FehlerText.clear();
    EXPECT_EQ(QuotientGeprueft(3, 4), 0.75L);
    EXPECT_EQ(LogarithmusGeprueft(1), 0);
    EXPECT_EQ(WurzelGeprueft(9), 3);
    EXPECT_EQ(FehlerText, "");

    // The divisor's magnitude decides, so -1e-16 counts as zero too.
    EXPECT_EQ(QuotientGeprueft(3, -1e-16L), 0);
    EXPECT_EQ(FehlerText, "Div. durch Null");
    EXPECT_EQ(LogarithmusGeprueft(1e-16L), 0);
    EXPECT_EQ(FehlerText, "Logarithmus von 1E-16");
    // Any negative argument is rejected, even -1e-300.
    EXPECT_EQ(WurzelGeprueft(-1e-300L), 0);
    EXPECT_EQ(FehlerText, "Fehler:neg. Wurzel");
    EXPECT_EQ(ArkusSinusGeprueft(1.5L), 0);
    EXPECT_EQ(FehlerText, "asn1,5");
    EXPECT_EQ(ArkusKosinusGeprueft(-1.5L), 0);
    EXPECT_EQ(FehlerText, "acs-1,5");
}

// A fault ends the level that did the faulting operation, with "Fehler in"
// and its term; underflow is never a fault.
TEST(Fehler, OverflowOfTheLevelsOwnOperation)
{
    // The message is "Fehler in" followed by the term of the level that overflowed. A leading
    // minus is read as "0-". In "2*exp(20000)" only exp(20000) is reported.
    PruefeFaelle({
        {"1e4932+1e4932", 0, 0, 0, "Fehler in 1e4932+1e4932"},
        {"-1e4932-1e4932", 0, 0, 0, "Fehler in 0-1e4932-1e4932"},
        {"1e3000*1e3000", 0, 0, 0, "Fehler in 1e3000*1e3000"},
        {"1e3000\xB7"
         "1e3000",
         0, 0, 0,
         "Fehler in 1e3000\xB7"
         "1e3000"},
        {"1e4932/0,01", 0, 0, 0, "Fehler in 1e4932/0,01"},
        {"1e4932:0,01", 0, 0, 0, "Fehler in 1e4932:0,01"},
        {"10^5000", 0, 0, 0, "Fehler in 10^5000"},
        {"exp(20000)", 0, 0, 0, "Fehler in exp(20000)"},
        {"2*exp(20000)", 0, 0, 0, "Fehler in exp(20000)"},
        {"x*x", 1e3000L, 0, 0, "Fehler in x*x"},
    });
}

// A base of 1 with exponent 9e18 gives 1 without a fault, while an exponent of magnitude 1e19
// faults even on base 1.
TEST(Fehler, PowerFaults)
{
    PruefeFaelle({
        {"0^(-1)", 0, 0, 0, "Fehler in 0^(-1)"},
        {"x^(-3)", 0, 0, 0, "Fehler in x^(-3)"},
        {"(0,1^4000)^(-2)", 0, 0, 0, "Fehler in (0,1^4000)^(-2)"},
        {"2^1e19", 0, 0, 0, "Fehler in 2^1e19"},
        {"1^(0-1e19)", 0, 0, 0, "Fehler in 1^(0-1e19)"},
        {"1^9e18", 0, 1, 0, ""},
        {"(0,5)^(0-9e18)", 0, 0, 0, "Fehler in (0,5)^(0-9e18)"},
        {"2^(2^40)", 0, 0, 0, "Fehler in 2^(2^40)"},
    });
}

// 1e3000 squared exceeds the range and faults, while 1e2400 squared is 1e4800, which fits, so only
// the argument guard rejects it. A degree form yields 0 and the outer addition continues, giving
// 1.
TEST(Fehler, ArcSineSquareOverflows)
{
    PruefeFaelle({
        {"asn(1e3000)", 0, 0, 0, "Fehler in asn(1e3000)"},
        {"acs(1e3000)", 0, 0, 0, "Fehler in acs(1e3000)"},
        // The degree forms catch it themselves and report their term.
        {"as_(1e3000)", 0, 0, 0, "as_(1e3000)"},
        {"ac_ (1e3000)", 0, 0, 0, "ac_(1e3000)"},
        {"1+as_(1e3000)", 0, 1, 0, "as_(1e3000)"},
        {"asn(1e2400)", 0, 0, 0, "asn1E2400"},
    });
}

// Results flush to zero or to exact subnormals with no message. 0,5^16440 is exactly 2^-16440.
TEST(Fehler, UnderflowIsNeverAFault)
{
    PruefeFaelle({
        {"exp(-20000)", 0, 0, 0, ""},
        {"0,0001^2000", 0, 0, 0, ""},
        {"0,5^16440", 0, std::ldexp(1.0L, -16440), 0, ""},
        {"1/1e4000/1e940", 0, 1.0L / 1e4000L / 1e940L, 0, ""},
    });
}

} // namespace
