// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs of blanks in the expected fixed-width texts of the bisection window.

#include <string>

inline std::string blanks(int n) { return std::string(n, ' '); }
