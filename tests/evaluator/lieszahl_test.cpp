// The number syntax of the term language.
#include "evaluator/mathKernIntern.h"
#include "tests/support/TestLocales.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct Zahl {
    const char* text;
    Extended wert;
};

const Zahl Zahlen[] = {
    {"0", 0},
    {"42", 42},
    {"+5", 5},
    {"1,5", 1.5L},
    {"1.5", 1.5L},
    {".5", 0.5L},
    {",25", 0.25L},
    {"5.", 5},
    {".", 0},
    {"+.", 0},
    {"1e3", 1000},
    {"1E3", 1000},
    {"2,5e+2", 250},
    {"25e-1", 2.5L},
    {"1e", 1},
    {"1e+", 1},
    {"1e-", 1},
    {"007", 7},
    {"0.1", 0.1L},
    {"1e4932", 1e4932L},
    {"3.14159265358979323846264338327950288", 3.14159265358979323846264338327950288L},
    // Correctly rounded on both sides of the short-number path.
    {"1234567890123456789", 1234567890123456789.0L},
    {"12345678901234567891", 12345678901234567891.0L},
    {"0.1234567890123456789", 0.1234567890123456789L},
    {"0.12345678901234567891", 0.12345678901234567891L},
    {"123.456e-20", 123.456e-20L},
    {"9.87654321e27", 9.87654321e27L},
    {"1e27", 1e27L},
    {"1e28", 1e28L},
    {"1e-27", 1e-27L},
    {"1e-28", 1e-28L},
    {"0,000000000000000000000000000001", 1e-30L},
    {"1e00027", 1e27L},
    {"18446744073709551615", 18446744073709551615.0L},
};

void pruefeZahlen()
{
    for (const Zahl& f : Zahlen) {
        const auto wert = LiesZahl(f.text);
        ASSERT_TRUE(wert.has_value()) << f.text;
        EXPECT_EQ(*wert, f.wert) << f.text;
    }
}

TEST(LiesZahl, AcceptsTheNumberSyntax) { pruefeZahlen(); }

// QApplication sets the C library's locale from the environment; long
// numbers go through the C library's conversion, which must not follow it.
TEST(LiesZahl, IgnoresTheProgramsLocale)
{
    for (const char* quelle : {"de_DE", "en_US", "ps_AF"}) {
        SCOPED_TRACE(quelle);
        const ProgramLocale locale(testLocale(quelle));
        pruefeZahlen();
        EXPECT_GT(LiesZahl("1e-4940").value_or(0), 0);
    }
}

TEST(LiesZahl, RejectsEverythingElse)
{
    const char* faelle[] = {
        "",      "+",   "e5",  "E",     "1,5,5", "1.000,5", "1 5",    "1\t",
        "0x10",  "inf", "nan", "1e5e5", "5f",    "++5",     "2e4932", "1e99999999999999999999",
        "1e3.5", "\xB7"};
    for (const char* f : faelle)
        EXPECT_FALSE(LiesZahl(f).has_value()) << f;
}

// Too small a value is no error: it becomes subnormal or 0.
TEST(LiesZahl, UnderflowGivesSubnormalOrZero)
{
    EXPECT_EQ(LiesZahl("1e-5000"), 0.0L);
    EXPECT_EQ(LiesZahl("1e-99999999999999999999"), 0.0L);
    const auto subnormal = LiesZahl("1e-4940");
    ASSERT_TRUE(subnormal.has_value());
    EXPECT_GT(*subnormal, 0);
    EXPECT_LT(*subnormal, std::numeric_limits<Extended>::min());
}

} // namespace
