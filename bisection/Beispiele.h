// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The examples of the bisection window's menu, "Beispiel 1" to "Beispiel 5"
// in this order.

#include "contracts/BeispielSchritte.h"

#include <array>

const std::array<Beispiel, 5>& HalbierungsBeispiele();
