#include "plot/AchsenText.h"

#include "evaluator/DezimalZiffern.h"
#include "platform/DecimalSeparator.h"

#include <cmath>
#include <limits>

namespace {

constexpr int Alle = std::numeric_limits<int>::max();

int Nachkommastellen(double Schritt)
{
    if (Schritt > 10)
        return 0;
    if (Schritt > 1)
        return 1;
    if (Schritt > 0.1)
        return 2;
    if (Schritt > 0.01)
        return 3;
    if (Schritt > 0.001)
        return 4;
    if (Schritt > 0.0001)
        return 5;
    if (Schritt > 0.00001)
        return 6;
    return 7; // smaller and negative steps
}

// Without exponent and thousands separator.
std::string Festkomma(const Dezimalzahl& Zahl)
{
    const std::string& z = Zahl.Ziffern;
    if (z.empty())
        return "0";
    if (Zahl.Punkt <= 0)
        return "0" + std::string(1, decimalSeparator()) + std::string(-Zahl.Punkt, '0') + z;
    const auto ganz = static_cast<std::size_t>(Zahl.Punkt);
    if (z.size() <= ganz)
        return z + std::string(ganz - z.size(), '0');
    return z.substr(0, ganz) + decimalSeparator() + z.substr(ganz);
}

} // namespace

std::string AchsenText(Extended Wert, Extended Schritt)
{
    const double wert = std::fabs(static_cast<double>(Wert));
    const double schritt = static_cast<double>(Schritt);
    // A scale beyond the double range shows as such instead of digits.
    if (std::isnan(wert))
        return "NAN";
    if (std::isinf(wert))
        return "INF";
    // Halves go up on the value's 15-digit form: 0.125 gives 0.13 and 0.35 gives 0.4.
    const Dezimalzahl kurz = Gerundet(ExaktDezimal(wert), 15, Alle, Halbe::ZurGeraden);
    return Festkomma(Gerundet(kurz, Alle, Nachkommastellen(schritt), Halbe::WegVonNull));
}
