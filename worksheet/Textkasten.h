// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a text lies on the picture, estimated without a font: wide enough for
// the sans-serif fonts and LaTeX's, so that texts kept apart by these boxes
// stay apart in every format.

#include "worksheet/Blatt.h"

// Millimetres per point.
inline constexpr double mmJePunkt = 25.4 / 72;
// The height of digits and capitals, in units of the font size.
inline constexpr double versalhoehe = 0.73;

Rechteck Textkasten(const Beschriftung& text, double schriftPt);

// The baseline's height for a text whose box Textkasten gives.
double Grundlinie(const Beschriftung& text, double schriftPt);

// The white margin under a text, above the curves: its box with room for
// descenders and a little air around.
Rechteck Rand(const Beschriftung& text, double schriftPt);

bool Ueberlappen(const Rechteck& a, const Rechteck& b, double abstandMm);
