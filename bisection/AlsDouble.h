// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The evaluator computes in the extended format; the bisection tool keeps
// its values as doubles. A value beyond the double range cannot be kept and
// ends the running command with "Gleitkommaüberlauf".

#include "evaluator/mathKern.h"
#include "platform/PlatformError.h"

#include <cmath>

inline double AlsDouble(Extended Wert)
{
    const double Schmal = static_cast<double>(Wert);
    if (std::isinf(Schmal))
        Gleitkommaueberlauf();
    return Schmal;
}
