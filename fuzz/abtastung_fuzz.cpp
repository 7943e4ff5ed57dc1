// SPDX-License-Identifier: GPL-3.0-or-later
// A random term over a random section that the export accepts (up to 500 cm
// of paper, at any place on the number line): the sampler must end in
// bounded work, and its pieces must stay within what the picture can show.
#include "evaluator/mathKern.h"
#include "platform/DecimalSeparator.h"
#include "worksheet/Abtastung.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

constexpr double spalteMm = 0.05;
// Evaluations the sampler may spend per millimetre, with room for the ends.
constexpr double hoechstensJeMm = 1300;

double Lesen(const std::uint8_t*& data, std::size_t& size)
{
    double wert = 0;
    if (size >= sizeof wert) {
        std::memcpy(&wert, data, sizeof wert);
        data += sizeof wert;
        size -= sizeof wert;
    }
    return wert;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setDecimalSeparator(',');
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Where the section lies, how wide it is on paper and how long a unit.
    const double mitte = Lesen(data, size);
    const double breiteMm = std::fabs(std::fmod(Lesen(data, size), 5000.0));
    const double mmJeEinheit = 0.1 + std::fabs(std::fmod(Lesen(data, size), 1000.0));
    if (!std::isfinite(mitte) || !std::isfinite(breiteMm) || !std::isfinite(mmJeEinheit) ||
        breiteMm < 1)
        return 0;
    const double von = mitte - breiteMm / mmJeEinheit / 2;
    const double bis = mitte + breiteMm / mmJeEinheit / 2;
    if (!std::isfinite(von) || !std::isfinite(bis) || !(von < bis))
        return 0;
    const std::string term(reinterpret_cast<const char*>(data), size);
    long auswertungen = 0;
    const KurvenFunktion f = [&](double x) -> std::optional<double> {
        ++auswertungen;
        FehlerText.clear();
        const Extended y = TermWert(term, x);
        if (!FehlerText.empty())
            return std::nullopt;
        return double(y);
    };
    // A section 12 cm high, the origin wherever von falls.
    const Abbildung a{{10 - von * mmJeEinheit, 70}, mmJeEinheit, 10, 10, 130};
    const Abtastung ergebnis = KurveAbtasten(f, a, von, bis, {0.05, spalteMm});
    // The sampler's own bound, whatever the term and the spacing of doubles.
    if (double(auswertungen) > hoechstensJeMm * (breiteMm + 1))
        __builtin_trap();
    std::size_t punkte = 0;
    for (const auto& stueck : ergebnis.stuecke)
        punkte += stueck.size();
    if (double(punkte) > double(auswertungen) + 1)
        __builtin_trap();
    return 0;
}
