// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A worksheet picture as an SVG file of true size: one path element per
// curve piece and one for the whole grid, texts in a font list that ends in
// the generic sans-serif.

#include "worksheet/Blatt.h"

#include <string>

std::string SvgText(const Blatt& blatt);
