// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluator/DezimalZiffern.h"
#include "evaluator/mathKern.h"
#include "platform/DecimalSeparator.h"

#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr int Stellen = 15;

} // namespace

std::string ZahlText(Extended Wert)
{
    if (std::isnan(Wert))
        return "NAN";
    if (std::isinf(Wert))
        return Wert < 0 ? "-INF" : "INF";
    if (Wert == 0.0L)
        return "0";

    // 15 significant digits, half away from zero, no limit on decimal places; a carry can raise e,
    // so 999999999999999.9 comes out as 1E15.
    const Dezimalzahl zahl =
        Gerundet(ExaktDezimal(Wert), Stellen, std::numeric_limits<int>::max(), Halbe::WegVonNull);
    const std::string& stellen = zahl.Ziffern;
    const int anzahl = static_cast<int>(stellen.size());
    const int e = zahl.Punkt; // the value is 0.stellen × 10^e
    const char trenner = decimalSeparator();

    std::string text = zahl.Negativ ? "-" : "";
    // Fixed notation for e from -3 to 15, that is for magnitudes from 0.0001 up to below 10^15.
    if (e >= -3 && e <= Stellen) {
        // Digits 25 with e = -1 give 0,025 with a comma separator.
        if (e <= 0) {
            text += '0';
            text += trenner;
            text.append(-e, '0');
            text += stellen;
        } else if (anzahl <= e) {
            text += stellen;
            text.append(e - anzahl, '0');
        } else {
            text.append(stellen, 0, e);
            text += trenner;
            text.append(stellen, e);
        }
    } else {
        // Digits 125 with e = 17 give 1,25E16: the written exponent is e − 1, since the value is
        // 0.125 × 10^17.
        text += stellen[0];
        if (anzahl > 1) {
            text += trenner;
            text.append(stellen, 1);
        }
        text += 'E';
        text += std::to_string(e - 1);
    }
    return text;
}
