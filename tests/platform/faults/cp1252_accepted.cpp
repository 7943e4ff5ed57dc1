// SPDX-License-Identifier: GPL-3.0-or-later
// Compiles: every character is in Windows-1252.
#include "platform/Cp1252Literal.h"

constexpr const char* Text = "„Größe“ · €"_cp1252;
constexpr char Mal = U'·'_cp1252;
