#include "plot/AchsenText.h"

#include "platform/DecimalSeparator.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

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

// Rounds a positive finite value to the given decimals, halves away from zero,
// on its 15-digit decimal form: 0.125 gives 0.13 and 0.35 gives 0.4, as a
// reader rounds what the label would show.
std::string Dezimal(double Wert, int Stellen)
{
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%.14e", Wert);
    std::string ziffern = std::string(1, puffer[0]) + std::string(puffer + 2, 14);
    int vorKomma = std::atoi(puffer + 17) + 1; // digits before the decimal point

    const int behalten = vorKomma + Stellen;
    if (behalten < 0)
        return "0";
    if (behalten < int(ziffern.size())) {
        const bool aufrunden = ziffern[behalten] >= '5';
        ziffern.resize(behalten);
        if (aufrunden) {
            int i = behalten - 1;
            while (i >= 0 && ziffern[i] == '9')
                ziffern[i--] = '0';
            if (i >= 0) {
                ziffern[i] += 1;
            } else {
                ziffern.insert(ziffern.begin(), '1');
                vorKomma += 1;
            }
        }
    }

    std::string ganz = "0";
    std::string bruch;
    if (vorKomma > 0) {
        ganz = ziffern.substr(0, vorKomma);
        ganz.append(vorKomma - ganz.size(), '0');
        if (int(ziffern.size()) > vorKomma)
            bruch = ziffern.substr(vorKomma);
    } else {
        bruch = std::string(-vorKomma, '0') + ziffern;
    }
    if (int(bruch.size()) > Stellen)
        bruch.resize(Stellen);
    while (!bruch.empty() && bruch.back() == '0')
        bruch.pop_back();
    return bruch.empty() ? ganz : ganz + decimalSeparator() + bruch;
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
    if (wert == 0)
        return "0";
    return Dezimal(wert, Nachkommastellen(schritt));
}
