// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: Windows-1252 has no prime (U+2032).
#include "platform/Cp1252Literal.h"

constexpr char Strich = U'′'_cp1252;
