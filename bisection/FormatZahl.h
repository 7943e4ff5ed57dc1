// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The number form of the step table: at least 20 characters, right-aligned,
// digits grouped in threes by blanks, with the user's decimal separator.

#include <string>

std::string FormatZahl(double v);
