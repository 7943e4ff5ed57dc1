// SPDX-License-Identifier: GPL-3.0-or-later
// Exact decimal digits of binary values and their rounding.
#include "evaluator/DezimalZiffern.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <stdexcept>

namespace {

// An int limit that never binds, so only the other limit passed to Gerundet decides.
constexpr int Alle = std::numeric_limits<int>::max();

// A Dezimalzahl reads as 0.Ziffern times 10^Punkt, with no trailing zeros in Ziffern. For example
// {"125", 1} is 1.25 and {"625", -1} is 0.0625. Zero is the empty string with Punkt 0.
void pruefeGleich(const Dezimalzahl& ist, const Dezimalzahl& soll)
{
    EXPECT_EQ(ist.Negativ, soll.Negativ);
    EXPECT_EQ(ist.Ziffern, soll.Ziffern);
    EXPECT_EQ(ist.Punkt, soll.Punkt);
}

// Zero and negative zero both give empty digits and no sign. 0.1 as a double and as a long double
// give different long expansions, because the binary values differ.
TEST(ExaktDezimal, GivesEveryDigitOfTheBinaryValue)
{
    // Each row pairs an input value with the exact decimal expected for it.
    const struct {
        long double wert;
        Dezimalzahl soll;
    } faelle[] = {
        {0, {false, "", 0}},
        {-0.0L, {false, "", 0}},
        {1, {false, "1", 1}},
        {100, {false, "1", 3}},
        {-1.5L, {true, "15", 1}},
        {0.5L, {false, "5", 0}},
        {0.0625L, {false, "625", -1}},
        {18446744073709551616.0L, {false, "18446744073709551616", 20}}, // 2^64
        {18446744073709551615.0L, {false, "18446744073709551615", 20}}, // all 64 bits set
        {0.1, {false, "1000000000000000055511151231257827021181583404541015625", 0}},
        {0.1L, {false, "1000000000000000000013552527156068805425093160010874271392822265625", 0}},
        {-0.001, {true, "1000000000000000020816681711721685132943093776702880859375", -2}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(static_cast<double>(f.wert));
        pruefeGleich(ExaktDezimal(f.wert), f.soll);
    }
}

// Infinities and NaN have no finite digit string, so they throw std::invalid_argument instead of
// yielding a Dezimalzahl.
TEST(ExaktDezimal, RefusesValuesWithoutDigits)
{
    EXPECT_THROW(ExaktDezimal(std::numeric_limits<long double>::infinity()), std::invalid_argument);
    EXPECT_THROW(ExaktDezimal(-std::numeric_limits<long double>::infinity()),
                 std::invalid_argument);
    EXPECT_THROW(ExaktDezimal(std::numeric_limits<long double>::quiet_NaN()),
                 std::invalid_argument);
}

// The ends of the extended range: thousands of digits, none of them lost.
TEST(ExaktDezimal, ReachesTheEndsOfTheExtendedRange)
{
    // Each row gives the leading digits, the trailing digits, the total digit count and Punkt.
    // Together these pin down thousands of digits without listing them.
    const struct {
        long double wert;
        const char* anfang;
        const char* ende;
        std::size_t stellen;
        int punkt;
    } faelle[] = {
        {std::numeric_limits<long double>::max(), "1189731495357231765021263", "7024", 4932, 4933},
        {std::numeric_limits<long double>::denorm_min(), "3645199531882474602528405", "125", 11495,
         -4950},
        {std::numeric_limits<double>::denorm_min(), "49406564584124654417", "625", 751, -323},
    };
    // rfind with position 0 succeeds only at index 0, so the check below is a prefix test.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.anfang);
        const Dezimalzahl z = ExaktDezimal(f.wert);
        // For the largest value Punkt is 4933 but only 4932 digits are kept. One trailing zero of
        // the integer has been dropped.
        EXPECT_EQ(z.Ziffern.size(), f.stellen);
        EXPECT_EQ(z.Ziffern.rfind(f.anfang, 0), 0u);
        EXPECT_TRUE(z.Ziffern.ends_with(f.ende));
        EXPECT_EQ(z.Punkt, f.punkt);
    }
}

// Gerundet keeps at most signifikant significant digits and at most nachkomma digits after the
// point, whichever cuts earlier. Exact halves go by the Halbe rule. A carry through nines can add
// a new leading digit and raise Punkt, as in 9.995 to 3 digits giving {"1", 2}, which is 10.
TEST(Gerundet, KeepsTheDigitsTheLimitsAllowWithOneCarry)
{
    // WegVonNull rounds halves away from zero; ZurGeraden rounds them to the even last digit.
    const auto weg = Halbe::WegVonNull;
    const auto gerade = Halbe::ZurGeraden;
    const struct {
        Dezimalzahl zahl;
        int signifikant;
        int nachkomma;
        Halbe regel;
        Dezimalzahl soll;
    } faelle[] = {
        // Exact halves under both rules.
        {{false, "25", 1}, Alle, 0, weg, {false, "3", 1}},        // 2.5 -> 3
        {{false, "25", 1}, Alle, 0, gerade, {false, "2", 1}},     // 2.5 -> 2
        {{false, "35", 1}, Alle, 0, gerade, {false, "4", 1}},     // 3.5 -> 4
        {{true, "25", 1}, Alle, 0, weg, {true, "3", 1}},          // -2.5 -> -3
        {{true, "25", 1}, Alle, 0, gerade, {true, "2", 1}},       // -2.5 -> -2
        {{false, "9985", 1}, 3, Alle, weg, {false, "999", 1}},    // 9.985 -> 9.99
        {{false, "9985", 1}, 3, Alle, gerade, {false, "998", 1}}, // 9.985 -> 9.98
        // Above and below the half.
        {{false, "2500001", 1}, Alle, 0, gerade, {false, "3", 1}}, // 2.500001 -> 3
        {{false, "24999", 1}, Alle, 0, weg, {false, "2", 1}},      // 2.4999 -> 2
        // Carries through nines, up to a new first digit.
        {{false, "9995", 1}, 3, Alle, weg, {false, "1", 2}},    // 9.995 -> 10
        {{false, "9995", 1}, 3, Alle, gerade, {false, "1", 2}}, // 9.995 -> 10 (9 is odd)
        {{false, "99996", 3}, Alle, 1, weg, {false, "1", 4}},   // 999.96 -> 1000
        {{false, "1995", 1}, Alle, 2, weg, {false, "2", 1}},    // 1.995 -> 2
        // Nothing kept: the half of the last place decides alone.
        {{false, "5", 0}, Alle, 0, weg, {false, "1", 1}},       // 0.5 -> 1
        {{false, "5", 0}, Alle, 0, gerade, {false, "", 0}},     // 0.5 -> 0
        {{false, "5", -2}, Alle, 2, weg, {false, "1", -1}},     // 0.005 -> 0.01
        {{false, "51", -2}, Alle, 2, gerade, {false, "1", -1}}, // 0.0051 -> 0.01
        {{false, "4", -3}, Alle, 2, weg, {false, "", 0}},       // 0.0004 -> 0
        {{true, "4", 0}, Alle, 0, weg, {true, "", 0}},          // -0.4 -> -0
        // Trailing zeros of the kept digits are dropped.
        {{false, "12049", 1}, Alle, 2, weg, {false, "12", 1}},   // 1.2049 -> 1.2
        {{false, "10000001", 8}, 3, Alle, weg, {false, "1", 8}}, // 10000001 -> 10000000
        // The tighter limit wins; short enough values stay.
        {{false, "12345", 2}, 3, 5, weg, {false, "123", 2}},      // 12.345 -> 12.3
        {{false, "12345", -1}, 15, 3, weg, {false, "12", -1}},    // 0.012345 -> 0.012
        {{false, "125", 1}, 15, 5, weg, {false, "125", 1}},       // 1.25 stays
        {{false, "", 0}, 1, 0, weg, {false, "", 0}},              // 0 stays
        {{false, "123456", 6}, 3, Alle, weg, {false, "123", 6}},  // 123456 -> 123000
        {{false, "1235", 6}, 3, Alle, gerade, {false, "124", 6}}, // 123500 -> 124000
        {{false, "1225", 6}, 3, Alle, gerade, {false, "122", 6}}, // 122500 -> 122000
    };
    // The trace writes the input in the same 0.digits-e-Punkt form that Dezimalzahl uses.
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.zahl.Negativ ? "-0." : "0.") + f.zahl.Ziffern + "e" +
                     std::to_string(f.zahl.Punkt) + " to " + std::to_string(f.signifikant) +
                     " digits, " + std::to_string(f.nachkomma) + " decimals");
        pruefeGleich(Gerundet(f.zahl, f.signifikant, f.nachkomma, f.regel), f.soll);
    }
}

// The C library's printf rounds exact halves to even on the exact value: the
// same digits, for many values of every magnitude.
TEST(Gerundet, AgreesWithPrintfRoundingToEven)
{
    // The digits are read back out of snprintf's output by looking for '.', so the numeric locale
    // must be "C".
    ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    // A fixed seed makes the 1500 cases identical on every run.
    std::mt19937_64 zufall(7);
    // Exponents from -16440 to 16380 reach the subnormal and near-maximum ends of the extended
    // range. The /64 branch below keeps other values near ordinary magnitudes.
    std::uniform_int_distribution<int> exponent(-16440, 16380);
    std::uniform_int_distribution<int> stellen(1, 25);
    for (int i = 0; i < 1500; ++i) {
        // 64 random bits divided by 2^64 give a fraction in [0, 1).
        const long double bruch = static_cast<long double>(zufall()) / 18446744073709551616.0L;
        // Short values hit exact halves at small precisions.
        const long double wert = i % 3 == 0
            ? static_cast<long double>(zufall() % 100000) / 16
            : std::ldexp(bruch, i % 3 == 1 ? exponent(zufall) : exponent(zufall) / 64);
        // Zero is skipped: printf would give the digit "0" while ExaktDezimal gives an empty digit
        // string.
        if (wert == 0)
            continue;
        const int signifikant = stellen(zufall);
        char text[64];
        // A precision of signifikant-1 after the point makes %Le print exactly signifikant
        // significant digits.
        std::snprintf(text, sizeof text, "%.*Le", signifikant - 1, wert);
        // text is "d.ddde±x"
        std::string ziffern(1, text[0]);
        const char* e = text + 1;
        if (*e == '.')
            for (++e; *e != 'e'; ++e)
                ziffern += *e;
        // Trailing zeros are stripped to match the form Gerundet returns. The first digit of a
        // nonzero value is never 0, so at least one digit stays.
        ziffern.erase(ziffern.find_last_not_of('0') + 1);
        // d.ddd times 10^e equals 0.dddd times 10^(e+1), hence the +1. For example "1.25e+02"
        // becomes {"125", 3}.
        const Dezimalzahl soll{false, ziffern, std::atoi(e + 1) + 1};

        SCOPED_TRACE(text);
        pruefeGleich(Gerundet(ExaktDezimal(wert), signifikant, Alle, Halbe::ZurGeraden), soll);
    }
}

// Festkomma puts digits before the point in Ganz and digits after it in Bruch. Zeros are added
// only to fill the gap to the point: {"125", -2} gives Bruch "00125" and {"12", 5} gives Ganz
// "12000". The sign appears in neither.
TEST(Festkomma, SplitsAtTheDecimalPointWithoutSurplusZeros)
{
    struct Fall {
        Dezimalzahl zahl;
        std::string ganz, bruch;
    };
    const Fall faelle[] = {
        {{false, "", 0}, "", ""},          {{false, "5", 0}, "", "5"},
        {{false, "125", -2}, "", "00125"}, {{false, "125", 1}, "1", "25"},
        {{false, "125", 3}, "125", ""},    {{true, "12", 5}, "12000", ""},
    };
    for (const Fall& f : faelle) {
        const Festkommaziffern z = Festkomma(f.zahl);
        EXPECT_EQ(z.Ganz, f.ganz) << f.zahl.Ziffern << "e" << f.zahl.Punkt;
        EXPECT_EQ(z.Bruch, f.bruch) << f.zahl.Ziffern << "e" << f.zahl.Punkt;
    }
}

} // namespace
