// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: Windows-1252 has no minus sign (U+2212).
#include "platform/Cp1252Literal.h"

constexpr const char* Text = "a − b"_cp1252;
