// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/Zahlen.h"

#include <charconv>
#include <cstdlib>

std::string Koordinate(double wert, int dezimalen)
{
    char puffer[64];
    const auto [ende, fehler] =
        std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, dezimalen);
    // to_chars in fixed format ignores the locale, so the point is always a point; if the buffer
    // is too small, the result is "0".
    std::string text = fehler == std::errc() ? std::string(puffer, ende) : "0";
    // Any text made only of '-', '0' and '.' is zero: "-0.000" becomes "0".
    if (text.find_first_not_of("-0.") == std::string::npos)
        return "0";
    return text;
}

std::string Betrag(long long n, int dezimalen)
{
    std::string ziffern = std::to_string(std::llabs(n));
    if (dezimalen <= 0)
        return ziffern;
    const std::size_t d = static_cast<std::size_t>(dezimalen);
    // Pads with zeros so that a digit stays before the comma: Betrag(5, 2) pads to "005", which
    // gives "0,05".
    if (ziffern.size() <= d)
        ziffern.insert(0, d + 1 - ziffern.size(), '0');
    ziffern.insert(ziffern.size() - d, ",");
    // 1,50 is 1,5; 2,0 is 2.
    while (ziffern.back() == '0')
        ziffern.pop_back();
    if (ziffern.back() == ',')
        ziffern.pop_back();
    return ziffern;
}
