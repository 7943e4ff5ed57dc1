// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluator/mathKernIntern.h"
#include "platform/DecimalSeparator.h"

#include <algorithm>
#include <array>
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

// Powers of ten that the extended format holds exactly (5^27 < 2^64).
constexpr int MaxExaktZehn = 27;
constexpr auto ZehnHoch = [] {
    std::array<Extended, MaxExaktZehn + 1> z{};
    z[0] = 1;
    for (int i = 1; i <= MaxExaktZehn; ++i)
        z[i] = z[i - 1] * 10;
    return z;
}();

// Most numbers in terms are short: with at most 19 significant digits and a
// small scale, digits and power of ten are both exact, and one multiplication
// or division rounds correctly. Nothing when that does not apply.
std::optional<Extended> schnell(std::string_view ganz, std::string_view nachkomma,
                                std::string_view exponent)
{
    if (exponent.size() > 5)
        return std::nullopt;
    int skala = 0;
    if (!exponent.empty()) {
        const bool negativ = exponent.front() == '-';
        for (const char c : exponent)
            if (istZiffer(c))
                skala = skala * 10 + (c - '0');
        if (negativ)
            skala = -skala;
    }
    skala -= static_cast<int>(nachkomma.size());
    std::uint64_t mantisse = 0;
    int stellen = 0;
    for (const std::string_view teil : {ganz, nachkomma}) {
        for (const char c : teil) {
            if (mantisse == 0 && c == '0')
                continue;
            if (++stellen > 19)
                return std::nullopt;
            mantisse = mantisse * 10 + static_cast<std::uint64_t>(c - '0');
        }
    }
    if (skala < -MaxExaktZehn || skala > MaxExaktZehn)
        return std::nullopt;
    const Extended m = static_cast<Extended>(mantisse);
    return skala >= 0 ? m * ZehnHoch[skala] : m / ZehnHoch[-skala];
}

// The exponent's value, held at a magnitude beyond every exponent that can
// matter, however many digits it has.
long exponentWert(std::string_view exponent)
{
    long wert = 0;
    for (const char c : exponent)
        if (istZiffer(c))
            wert = std::min(wert * 10 + (c - '0'), 1'000'000'000L);
    return !exponent.empty() && exponent.front() == '-' ? -wert : wert;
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
    // A marker without digits ("1e", "1e+") means exponent 0.
    if (!exponent.empty() && !istZiffer(exponent.back()))
        exponent = {};
    if (const auto wert = schnell(ganzZiffern, nachkomma, exponent))
        return wert;

    std::string ziffern;
    ziffern.reserve(ganzZiffern.size() + nachkomma.size());
    ziffern.append(ganzZiffern).append(nachkomma);
    return DezimalLesen(ziffern, exponentWert(exponent) - static_cast<long>(nachkomma.size()));
}
