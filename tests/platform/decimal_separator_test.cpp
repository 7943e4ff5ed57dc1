// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DecimalSeparator.h"
#include "tests/support/TestLocales.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

// Sets LC_ALL in the environment for the scope, as the user's session would.
class Umgebung {
public:
    explicit Umgebung(const std::string& lcAll)
    {
        if (const char* alt = std::getenv("LC_ALL"))
            vorher = alt;
        setenv("LC_ALL", lcAll.c_str(), 1);
    }
    ~Umgebung()
    {
        if (vorher)
            setenv("LC_ALL", vorher->c_str(), 1);
        else
            unsetenv("LC_ALL");
    }
    Umgebung(const Umgebung&) = delete;
    Umgebung& operator=(const Umgebung&) = delete;

private:
    std::optional<std::string> vorher;
};

} // namespace

TEST(DecimalSeparator, SetterReplacesTheSeparator)
{
    setDecimalSeparator('.');
    EXPECT_EQ(decimalSeparator(), '.');
    setDecimalSeparator(',');
    EXPECT_EQ(decimalSeparator(), ',');
}

TEST(DecimalSeparator, IsReadFromTheLocaleTheEnvironmentSelects)
{
    const struct {
        std::string lcAll;
        char trenner;
    } faelle[] = {
        {testLocale("de_DE"), ','}, {testLocale("en_US"), '.'}, {"C", '.'},
        {"xx_XX.UTF-8", '.'},       // no such locale
        {testLocale("ps_AF"), '.'}, // its separator takes two bytes
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.lcAll);
        const Umgebung umgebung(f.lcAll);
        EXPECT_EQ(readDecimalSeparator(), f.trenner);
        // The program's own locale is left as it was.
        EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    }
}

// The row above means something only if ps_AF really has a two-byte separator.
TEST(DecimalSeparator, TestLocaleWithATwoByteSeparatorHasOne)
{
    const ProgramLocale locale(testLocale("ps_AF"));
    EXPECT_EQ(std::strlen(std::localeconv()->decimal_point), 2u);
}
