// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluator/DezimalZiffern.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <system_error>

namespace {

// An upper bound of the significant digits of M × 2^b (M odd, at most 64 bits):
// for b < 0 that is M × 5^-b written out, since the value is M × 5^-b / 10^-b.
long long hoechstensStellen(int bitsVonM, int b)
{
    // log10(2) < 0.30103, log10(5) < 0.69898
    const long long basis = (bitsVonM * 30103LL) / 100000 + 2;
    if (b >= 0)
        return basis + (b * 30103LL) / 100000;
    return basis + (-static_cast<long long>(b) * 69898LL) / 100000;
}

} // namespace

Dezimalzahl ExaktDezimal(long double Wert)
{
    Dezimalzahl zahl;
    if (!std::isfinite(Wert))
        throw std::invalid_argument("ExaktDezimal: value not finite");
    if (Wert == 0)
        return zahl;
    zahl.Negativ = Wert < 0;

    int exponent = 0;
    const long double bruch = std::frexp(std::fabs(Wert), &exponent);
    std::uint64_t m = static_cast<std::uint64_t>(std::ldexp(bruch, 64));
    int b = exponent - 64;
    while ((m & 1) == 0) {
        m >>= 1;
        ++b;
    }
    int bits = 0;
    for (std::uint64_t rest = m; rest != 0; rest >>= 1)
        ++bits;

    // With at least as many digits as the expansion has, to_chars rounds
    // nothing and the surplus comes out as zeros.
    const int genauigkeit = static_cast<int>(hoechstensStellen(bits, b));
    std::string text(static_cast<std::size_t>(genauigkeit) + 16, '\0');
    const auto [ende, fehler] =
        std::to_chars(text.data(), text.data() + text.size(), std::fabs(Wert),
                      std::chars_format::scientific, genauigkeit);
    if (fehler != std::errc())
        throw std::logic_error("ExaktDezimal: buffer too small");
    // text is "d.ddd...e±x"
    const char* anfang = text.data();
    const char* e = std::find(anfang, static_cast<const char*>(ende), 'e');
    zahl.Ziffern.reserve(static_cast<std::size_t>(e - anfang));
    zahl.Ziffern += anfang[0];
    zahl.Ziffern.append(anfang + 2, e);
    zahl.Ziffern.erase(zahl.Ziffern.find_last_not_of('0') + 1);

    const char* hoch = e + 1;
    if (*hoch == '+')
        ++hoch;
    int zehner = 0;
    std::from_chars(hoch, ende, zehner);
    zahl.Punkt = zehner + 1;
    return zahl;
}

Dezimalzahl Gerundet(const Dezimalzahl& Zahl, int Signifikant, int Nachkomma, Halbe Regel)
{
    const std::string& z = Zahl.Ziffern;
    const long long behalten =
        std::min<long long>(Signifikant, static_cast<long long>(Zahl.Punkt) + Nachkomma);
    if (behalten >= static_cast<long long>(z.size()))
        return Zahl;

    Dezimalzahl ergebnis;
    ergebnis.Negativ = Zahl.Negativ;
    if (behalten < 0)
        return ergebnis; // below a tenth of the last place: not even half of it

    const auto n = static_cast<std::size_t>(behalten);
    bool aufrunden;
    if (z[n] != '5')
        aufrunden = z[n] > '5';
    else if (z.find_first_not_of('0', n + 1) != std::string::npos)
        aufrunden = true; // above the half
    else
        aufrunden = Regel == Halbe::WegVonNull || (n > 0 && (z[n - 1] - '0') % 2 == 1);

    ergebnis.Ziffern = z.substr(0, n);
    ergebnis.Punkt = Zahl.Punkt;
    if (aufrunden) {
        // Nines carry over and become zeros, which are dropped anyway.
        while (!ergebnis.Ziffern.empty() && ergebnis.Ziffern.back() == '9')
            ergebnis.Ziffern.pop_back();
        if (ergebnis.Ziffern.empty()) {
            ergebnis.Ziffern.push_back('1');
            ++ergebnis.Punkt;
        } else {
            ++ergebnis.Ziffern.back();
        }
    }
    ergebnis.Ziffern.erase(ergebnis.Ziffern.find_last_not_of('0') + 1);
    if (ergebnis.Ziffern.empty())
        ergebnis.Punkt = 0;
    return ergebnis;
}

Festkommaziffern Festkomma(const Dezimalzahl& Zahl)
{
    const std::string& z = Zahl.Ziffern;
    if (Zahl.Punkt <= 0)
        return {"", z.empty() ? z : std::string(static_cast<std::size_t>(-Zahl.Punkt), '0') + z};
    const auto ganz = static_cast<std::size_t>(Zahl.Punkt);
    if (z.size() <= ganz)
        return {z + std::string(ganz - z.size(), '0'), ""};
    return {z.substr(0, ganz), z.substr(ganz)};
}
