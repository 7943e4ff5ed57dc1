// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DecimalSeparator.h"

#include <clocale>
#include <optional>
#include <string>

namespace {

// Stays empty until the first decimalSeparator call or a setDecimalSeparator.
std::optional<char>& chosen()
{
    static std::optional<char> separator;
    return separator;
}

} // namespace

char readDecimalSeparator()
{
    const char* current = std::setlocale(LC_NUMERIC, nullptr);
    // The query may return null. The name is copied because the next setlocale call may overwrite
    // the string it returned.
    const std::string saved = current ? current : "C";
    char separator = '.';
    // The empty name selects the locale the environment names; if that fails, '.' stays.
    if (std::setlocale(LC_NUMERIC, "")) {
        const std::lconv* conv = std::localeconv();
        // A separator of more than one byte cannot stand in a term; keep '.'.
        if (conv && conv->decimal_point && conv->decimal_point[0] && !conv->decimal_point[1])
            separator = conv->decimal_point[0];
    }
    // The previous numeric locale comes back, so the rest of the program keeps converting numbers
    // as before.
    std::setlocale(LC_NUMERIC, saved.c_str());
    return separator;
}

char decimalSeparator()
{
    auto& separator = chosen();
    // Read once and then kept; after setDecimalSeparator the locale is never read.
    if (!separator)
        separator = readDecimalSeparator();
    return *separator;
}

void setDecimalSeparator(char separator) { chosen() = separator; }
