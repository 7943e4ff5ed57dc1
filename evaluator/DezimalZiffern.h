// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decimal digits of binary values, exact and independent of the C library's
// locale and rounding mode: the one place where number texts get their digits.

#include <string>

// The value ±0.Ziffern × 10^Punkt. Ziffern has neither leading nor trailing
// zeros and is empty for zero (Punkt 0 then).
struct Dezimalzahl {
    bool Negativ = false;
    std::string Ziffern;
    int Punkt = 0;
};

// The exact decimal expansion of a finite value; -0 gives zero without sign.
Dezimalzahl ExaktDezimal(long double Wert);

// What an exact half of the last kept place does.
enum class Halbe { WegVonNull, ZurGeraden };

// At most Signifikant (at least 1) significant digits and at most Nachkomma
// digits after the point; std::numeric_limits<int>::max() lifts either limit.
// The sign stays, also when the result is zero.
Dezimalzahl Gerundet(const Dezimalzahl& Zahl, int Signifikant, int Nachkomma, Halbe Regel);

// The digits before and after the decimal point: the integer part without
// leading zeros (none at all below 1), the fraction without trailing zeros.
struct Festkommaziffern {
    std::string Ganz;
    std::string Bruch;
};
Festkommaziffern Festkomma(const Dezimalzahl& Zahl);
