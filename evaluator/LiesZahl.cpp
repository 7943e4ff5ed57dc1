#include "evaluator/mathKernIntern.h"
#include "platform/DecimalSeparator.h"

#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

bool istZiffer(char c) { return c >= '0' && c <= '9'; }

std::size_t ziffernAb(std::string_view s, std::size_t i)
{
    std::size_t j = i;
    while (j < s.size() && istZiffer(s[j]))
        ++j;
    return j - i;
}

// The program's own locale may use a decimal comma; conversion must not.
locale_t cLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return c;
}

} // namespace

std::optional<Extended> LiesZahl(std::string_view s)
{
    const char trenner = decimalSeparator();
    auto istTrenner = [trenner](char c) { return c == ',' || c == '.' || c == trenner; };

    std::size_t i = 0;
    if (i < s.size() && s[i] == '+')
        ++i;
    const std::size_t ganz = ziffernAb(s, i);
    const std::string_view ganzZiffern = s.substr(i, ganz);
    i += ganz;
    bool mitTrenner = false;
    std::string_view nachkomma;
    if (i < s.size() && istTrenner(s[i])) {
        mitTrenner = true;
        const std::size_t n = ziffernAb(s, ++i);
        nachkomma = s.substr(i, n);
        i += n;
    }
    if (ganzZiffern.empty() && !mitTrenner)
        return std::nullopt;
    std::string_view exponent;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        const std::size_t start = ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        i += ziffernAb(s, i);
        exponent = s.substr(start, i - start);
    }
    if (i != s.size())
        return std::nullopt;
    if (ganzZiffern.empty() && nachkomma.empty())
        return 0.0L; // "." alone

    std::string text;
    text.reserve(s.size() + 2);
    text.append(ganzZiffern).append(".").append(nachkomma);
    // A marker without digits ("1e", "1e+") means exponent 0.
    if (!exponent.empty() && istZiffer(exponent.back()))
        text.append("e").append(exponent);
    const Extended wert = strtold_l(text.c_str(), nullptr, cLocale());
    if (std::isinf(wert))
        return std::nullopt;
    return wert;
}
