// SPDX-License-Identifier: GPL-3.0-or-later
#include "bisection/ZahlTextOhneExponent.h"
#include "evaluator/mathKern.h"
#include "tests/support/TestLocales.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

TEST(ZahlTextOhneExponent, TheGeneralTextWhereItHasNoExponentFixedNotationWhereItHas)
{
    struct Fall {
        double x;
        std::string text;
    };
    const Fall faelle[] = {
        // The general number text, also where it does not read back exactly.
        {1.5, "1,5"},
        {-3, "-3"},
        {0.0, "0"},
        {-0.0, "0"},
        {0.5101562500000001, "0,51015625"},
        {0.1 + 0.2, "0,3"},
        {std::sqrt(3.0), "1,73205080756888"},
        {0.0001, "0,0001"},
        {1e14, "100000000000000"},
        // Where it would write an exponent.
        {1e-5, "0,00001"},
        {-1e-5, "-0,00001"},
        {0.00005, "0,00005"},
        {1.5e-7, "0,00000015"},
        {-2.5e-12, "-0,0000000000025"},
        {1e15, "1000000000000000"},
        {1e20, "100000000000000000000"},
        // Neighbours of 1E-5 and 1E20 need 17 digits to be told apart.
        {std::nextafter(1e-5, 1.0), "0,000010000000000000003"},
        {std::nextafter(1e20, 1e30), "100000000000000020000"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(ZahlTextOhneExponent(f.x), f.text) << f.x;
}

TEST(ZahlTextOhneExponent, WhereTheGeneralTextHasAnExponentItReadsBackAsTheSameDouble)
{
    for (const double x : {1e-7 / 3, 1.0 / 7 * 1e-300, 4e-300, DBL_MAX, -DBL_MAX, 5e-324,
                           -DBL_TRUE_MIN * 3, DBL_MIN, 1e-5, 123456789012345678.0, 0.3e-4}) {
        ASSERT_NE(ZahlText(x).find('E'), std::string::npos) << x;
        const std::string text = ZahlTextOhneExponent(x);
        EXPECT_EQ(text.find_first_of("Ee"), std::string::npos) << text;
        FehlerText.clear();
        EXPECT_EQ(static_cast<double>(ZahlWert(text)), x) << text;
        EXPECT_EQ(FehlerText, "") << text;
    }
}

// QApplication sets the C library's locale from the environment: the texts
// and their reading back stay the same.
TEST(ZahlTextOhneExponent, IgnoresTheProgramsLocale)
{
    for (const char* quelle : {"de_DE", "en_US", "ps_AF"}) {
        SCOPED_TRACE(quelle);
        const ProgramLocale locale(testLocale(quelle));
        EXPECT_EQ(ZahlTextOhneExponent(1.5e-7), "0,00000015");
        EXPECT_EQ(ZahlTextOhneExponent(std::nextafter(1e20, 1e30)), "100000000000000020000");
        EXPECT_EQ(ZahlTextOhneExponent(1.5), "1,5");
    }
}
