// SPDX-License-Identifier: GPL-3.0-or-later
// The number syntax of the term language.
#include "evaluator/mathKernIntern.h"
#include "tests/support/TestLocales.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>
#include <random>
#include <string>

namespace {

// A number text paired with the exact value LiesZahl must return for it.
struct Zahl {
    const char* text;
    Extended wert;
};

// Comma and point both mark the decimal part. A missing integer or fraction part counts as 0, so
// "." and "+." give 0, and an exponent marker without digits is ignored: "1e+" gives 1.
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

// Both tests share this table so the same texts are checked with and without a program locale.
// Inside this void helper, ASSERT_TRUE returns at the first text without a value, before it is
// dereferenced.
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
    // The subnormal check runs under each locale as well, so the path for long numbers through the
    // C library is covered under that locale too.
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
    // Comparing the optional with 0.0L fails for an empty optional, so this checks that a value
    // exists and that it is 0.
    EXPECT_EQ(LiesZahl("1e-5000"), 0.0L);
    EXPECT_EQ(LiesZahl("1e-99999999999999999999"), 0.0L);
    const auto subnormal = LiesZahl("1e-4940");
    ASSERT_TRUE(subnormal.has_value());
    EXPECT_GT(*subnormal, 0);
    EXPECT_LT(*subnormal, std::numeric_limits<Extended>::min());
}

// The C library's conversion in the "C" locale is the yardstick: the same
// value bits, and no value where it overflows.
void wieDieBibliothek(const std::string& ganz, const std::string& nachkomma, long exponent)
{
    // The "C" locale is created once and kept for the whole run. strtold_l with it reads a point
    // as the decimal mark whatever locale the program has set.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    const std::string text =
        ganz + "," + nachkomma + "e" + std::to_string(exponent); // the term's own form
    // The same digits as above, with a point instead of the comma the term language also accepts.
    const std::string cText = ganz + "." + nachkomma + "e" + std::to_string(exponent);
    const Extended erwartet = strtold_l(cText.c_str(), nullptr, c);
    const auto wert = LiesZahl(text);
    // Where the library overflows to infinity, LiesZahl must give no value at all rather than
    // infinity.
    if (std::isinf(erwartet)) {
        EXPECT_FALSE(wert.has_value()) << text;
        return;
    }
    ASSERT_TRUE(wert.has_value()) << text;
    // Only the first 10 bytes are compared, so padding after the value cannot make equal values
    // differ.
    EXPECT_EQ(std::memcmp(&*wert, &erwartet, 10), 0)
        << text << ": " << static_cast<double>(*wert) << " against "
        << static_cast<double>(erwartet);
}

TEST(LiesZahl, RoundsLongAndExtremeNumbersCorrectly)
{
    // Halfway cases between neighbours, the largest value and just beyond
    // it, the smallest subnormal and half of it.
    const struct {
        const char* ganz;
        const char* nachkomma;
        long exponent;
    } faelle[] = {
        {"18446744073709551617", "", 0},
        {"18446744073709551619", "", 0},
        {"18446744073709551616", "5", 0},
        {"9223372036854775808", "5", 0},
        {"1", "18973149535723176502", 4932},
        {"1", "18973149535723176508575932662800702", 4932},
        {"1", "1897314953572317650857593266280070", 4932},
        {"1", "19", 4932},
        {"3", "6451995318824746025", -4951},
        {"1", "8225997659412373012", -4951},
        {"1", "8225997659412373013", -4951},
        {"1", "8225997659412373011", -4951},
        {"0", "000000000000000000000000000000000000000001", -4910},
        {"", "1", 4934},
        {"0", "0", 99999},
    };
    for (const auto& f : faelle)
        wieDieBibliothek(f.ganz, f.nachkomma, f.exponent);

    // The fixed seed makes every run check the same 3000 numbers.
    std::mt19937 zufall(4932);
    const auto ziffern = [&](int anzahl) {
        std::string z;
        for (int i = 0; i < anzahl; ++i)
            z += static_cast<char>('0' + zufall() % 10);
        return z;
    };
    // Each group of three draws covers a different range. With i % 3 == 0 the exponent stays in
    // -100..99; with 1 it moves up to 4741..4999, near overflow; with 2 it moves down to
    // -5019..-4761, into the subnormal range.
    for (int i = 0; i < 3000; ++i) {
        const int laenge = 1 + static_cast<int>(zufall() % 60);
        // The comma position runs from 0 to laenge, so either the integer or the fractional part
        // may be empty.
        const int komma = static_cast<int>(zufall() % (laenge + 1));
        const std::string z = ziffern(laenge);
        long exponent = static_cast<long>(zufall() % 200) - 100;
        if (i % 3 == 1)
            exponent += 4900 - static_cast<long>(zufall() % 60);
        else if (i % 3 == 2)
            exponent -= 4860 + static_cast<long>(zufall() % 60);
        wieDieBibliothek(z.substr(0, komma), z.substr(komma), exponent);
    }
}

} // namespace
