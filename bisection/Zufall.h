// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The draws of "Neuer Versuch": integers from -10 to 9, uniformly.

#include <functional>

using Ziehung = std::function<int()>;

// A generator freshly seeded from the clock.
Ziehung UhrZiehung();
