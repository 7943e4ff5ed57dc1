// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number texts of the worksheet writers, the same under every locale.

#include <string>

// A coordinate with a point and the given decimals, "-0" written as "0".
std::string Koordinate(double wert, int dezimalen);

// The absolute value of n / 10^dezimalen with a decimal comma, as a tick
// label writes it: Betrag(-15, 1) is "1,5".
std::string Betrag(long long n, int dezimalen);
