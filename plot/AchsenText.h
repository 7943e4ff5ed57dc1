// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of a tick label.

#include "evaluator/mathKern.h"

#include <string>

// The absolute value of Wert, with as many decimals as Schritt (the user units
// per grid square) calls for: none above 10, one up to 10, two up to 1, and so
// on to seven, rounded on the exact value with exact halves going up.
// Trailing zeros are left out; the separator is the user's.
std::string AchsenText(Extended Wert, Extended Schritt);
