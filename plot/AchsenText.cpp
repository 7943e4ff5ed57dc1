// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/AchsenText.h"

#include "evaluator/DezimalZiffern.h"
#include "platform/DecimalSeparator.h"

#include <cmath>
#include <limits>

namespace {

constexpr int Alle = std::numeric_limits<int>::max();

// Schritt > 10^k for a positive Schritt; 10^k is 0.1 × 10^(k+1).
bool UeberZehnHoch(const Dezimalzahl& Schritt, int k)
{
    return Schritt.Punkt > k + 1 || (Schritt.Punkt == k + 1 && Schritt.Ziffern != "1");
}

// The limits between the patterns are the decimals 10, 1, 0.1 ... 0.00001. The double
// nearest 0.1 lies above 0.1 and must count as above it, so the step is
// compared on its exact digits, not with double constants.
int Nachkommastellen(double Schritt)
{
    if (!(Schritt > 0))
        return 7; // negative steps, and zero
    if (std::isinf(Schritt))
        return 0;
    const Dezimalzahl schritt = ExaktDezimal(Schritt);
    for (int stellen = 0; stellen < 7; ++stellen)
        if (UeberZehnHoch(schritt, 1 - stellen))
            return stellen;
    return 7;
}

// Without exponent and thousands separator.
std::string Festkommatext(const Dezimalzahl& Zahl)
{
    const Festkommaziffern z = Festkomma(Zahl);
    const std::string ganz = z.Ganz.empty() ? "0" : z.Ganz;
    return z.Bruch.empty() ? ganz : ganz + decimalSeparator() + z.Bruch;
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
    // All labels of a grid have one step: its decimals are worked out once.
    thread_local double letzterSchritt = std::numeric_limits<double>::quiet_NaN();
    thread_local int stellen = 0;
    if (!(schritt == letzterSchritt)) { // NaN: never the same
        stellen = Nachkommastellen(schritt);
        letzterSchritt = schritt;
    }
    // Rounded on all digits of the value, so long labels keep theirs; exact
    // halves go up: 0.125 gives 0.13, while 0.35, a little less in binary, gives 0.3.
    return Festkommatext(Gerundet(ExaktDezimal(wert), Alle, stellen, Halbe::WegVonNull));
}
