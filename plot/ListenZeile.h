// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The syntax of a list line: a term with an optional interval "[a;b]", or a
// circle line "Kreis x y r [clred]".

#include "evaluator/mathKern.h"

#include <string>

struct ZeilenTeile {
    std::string Term;
    Extended Unten; // -1e100 when the line gives no interval
    Extended Oben;  // 1e100 when the line gives no upper bound
};

// Splits the line at its first "[", ";" and "]"; the bounds are read with
// ZahlWert, lower before upper, and exchanged when they come in reverse.
ZeilenTeile ZeileZerlegen(const std::string& Zeile);

// The plotter's aliases: "sqrt(" becomes "wur(", then "round(" becomes "rou(".
std::string NamenErsetzen(const std::string& Term);

// The n-th word (n >= 1), words separated by blanks, trimmed.
std::string Wort(const std::string& Text, int n);

// The characters from Position (1-based) to the end.
std::string RestAb(const std::string& Text, long Position);
