// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers that the bisection tool writes where the term language reads them
// back: circle lines and the main window's unit lengths and centre. The
// general number text writes very small and very large values with an
// exponent, and the term language reads "4E-5" as 4 - 5.

#include <string>

// ZahlText(x) where that has no exponent; otherwise x in fixed notation with
// the fewest significant digits that read back as the same double.
std::string ZahlTextOhneExponent(double x);
