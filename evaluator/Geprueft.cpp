// SPDX-License-Identifier: GPL-3.0-or-later
// The last error's text, and the guarded functions: a bad argument is
// reported and yields 0. A result
// beyond the extended range stays infinite, so that the evaluation level that
// called the function sees the fault.
#include "evaluator/mathKernIntern.h"

#include <cmath>

std::string FehlerText;

void SetzeFehler(const std::string& Meldung) { FehlerText = Meldung; }

Extended QuotientGeprueft(Extended a, Extended b)
{
    if (std::fabs(b) < Epsilon) {
        SetzeFehler("Div. durch Null");
        return 0.0L;
    }
    return a / b;
}

Extended LogarithmusGeprueft(Extended a)
{
    if (a < Epsilon) {
        SetzeFehler("Logarithmus von " + ZahlText(a));
        return 0.0L;
    }
    return std::log(a);
}

Extended WurzelGeprueft(Extended a)
{
    if (a >= 0.0L)
        return std::sqrt(a);
    SetzeFehler("Fehler:neg. Wurzel");
    return 0.0L;
}

Extended Sinus(Extended a) { return std::fabs(a) < 0x1p63L ? std::sin(a) : 0.0L; }

Extended Kosinus(Extended a) { return std::fabs(a) < 0x1p63L ? std::cos(a) : 0.0L; }

Extended Signum(Extended a)
{
    if (std::isnan(a))
        return a;
    return a > 0 ? 1.0L : a < 0 ? -1.0L : 0.0L;
}

Extended TangensGeprueft(Extended a)
{
    const Extended c = Kosinus(a);
    if (c == 0.0L) {
        SetzeFehler("tan" + ZahlText(a));
        return 0.0L;
    }
    return Sinus(a) / c;
}

// The square of the argument overflows first for huge arguments: the result
// is then infinite, without a message.
Extended ArkusSinusGeprueft(Extended a)
{
    if (std::fabs(a - 1.0L) < Epsilon)
        return Pi / 2;
    if (std::fabs(a + 1.0L) < Epsilon)
        return -Pi / 2;
    const Extended quadrat = a * a;
    if (std::isinf(quadrat))
        return quadrat;
    if (quadrat < 1.0L)
        return std::atan2(a, std::sqrt(1.0L - quadrat));
    SetzeFehler("asn" + ZahlText(a));
    return 0.0L;
}

Extended ArkusKosinusGeprueft(Extended a)
{
    if (std::fabs(a - 1.0L) < Epsilon)
        return 0.0L;
    if (std::fabs(a + 1.0L) < Epsilon)
        return Pi;
    const Extended quadrat = a * a;
    if (std::isinf(quadrat))
        return quadrat;
    if (quadrat < 1.0L)
        return std::atan2(std::sqrt(1.0L - quadrat), a);
    SetzeFehler("acs" + ZahlText(a));
    return 0.0L;
}

// rint (to nearest in the default rounding mode) needs no switch of the x87
// rounding mode, unlike trunc and floor. From 2^63 on every value is whole.
Extended GaussKlammer(Extended a)
{
    const Extended r = std::rint(a);
    return r > a ? r - 1.0L : r;
}
