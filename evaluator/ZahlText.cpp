#include "evaluator/mathKern.h"
#include "platform/DecimalSeparator.h"

#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int Stellen = 15;

// The first 16 significant digits of |w| truncated (not rounded), and the
// decimal exponent of the first one. printf follows the rounding mode.
void schneideAb(Extended w, char (&ziffern)[Stellen + 1], int& exponent)
{
    char text[64];
    const int modus = std::fegetround();
    std::fesetround(FE_TOWARDZERO);
    std::snprintf(text, sizeof text, "%.*Le", Stellen, std::fabs(w));
    std::fesetround(modus);
    // text is "d.ddddddddddddddde±x"
    ziffern[0] = text[0];
    for (int i = 1; i <= Stellen; ++i)
        ziffern[i] = text[i + 1];
    exponent = std::atoi(text + Stellen + 3);
}

} // namespace

std::string ZahlText(Extended Wert)
{
    if (std::isnan(Wert))
        return "NAN";
    if (std::isinf(Wert))
        return Wert < 0 ? "-INF" : "INF";
    if (Wert == 0.0L)
        return "0";

    char ziffern[Stellen + 1];
    int exponent;
    schneideAb(Wert, ziffern, exponent);
    // A half of the last place or more rounds up, away from zero.
    if (ziffern[Stellen] >= '5') {
        int i = Stellen - 1;
        while (i >= 0 && ziffern[i] == '9')
            ziffern[i--] = '0';
        if (i >= 0) {
            ++ziffern[i];
        } else {
            ziffern[0] = '1';
            ++exponent;
        }
    }
    int anzahl = Stellen;
    while (anzahl > 1 && ziffern[anzahl - 1] == '0')
        --anzahl;
    const std::string stellen(ziffern, anzahl);
    const char trenner = decimalSeparator();

    std::string text = Wert < 0 ? "-" : "";
    // exponent belongs to d1.d2...; as 0.d1d2... it is one more.
    const int e = exponent + 1;
    if (e >= -3 && e <= Stellen) {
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
        text += stellen[0];
        if (anzahl > 1) {
            text += trenner;
            text.append(stellen, 1);
        }
        text += 'E';
        text += std::to_string(exponent);
    }
    return text;
}
