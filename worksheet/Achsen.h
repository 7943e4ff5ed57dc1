// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Grid, axes with arrowheads and names, and tick labels that keep clear of
// each other, of the axes and of the arrows.

#include "worksheet/Blatt.h"
#include "worksheet/BlattEinstellungen.h"

#include <vector>

// How far the axes run beyond the section, to their arrowheads' tips.
inline constexpr double pfeilUeberstandMm = 5;

// The ticks of one axis: every schritt units, labelled with dezimalen; or,
// with a piNenner, every pi/piNenner, labelled as fractions of pi.
struct Teilung {
    double schritt;
    int dezimalen;
    int piNenner = 0;
};

// The shortest step of 1, 2 or 5 times a power of ten whose squares are at
// least 8 mm wide.
Teilung TeilungFuer(double mmJeEinheit);

// Adds grid, axes, arrowheads and labels to a picture whose section, origin
// and scale are set. What curve names must keep clear of goes into belegt.
void AchsenZeichnen(Blatt& blatt, Spanne x, Spanne y, const BlattEinstellungen& e,
                    std::vector<Rechteck>& belegt);
