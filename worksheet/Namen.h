// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Curve names beside their curves, inside the section and clear of other
// texts, the axes and the curves.

#include "worksheet/Blatt.h"

#include <string>
#include <vector>

struct BenannteKurve {
    std::string name;
    bool ableitung;
    Farbe farbe;
    std::vector<std::vector<Punkt>> stuecke;
};

// The usual name of the k-th function (from 0): f, g, h, k, p, q, r, s, u, v,
// w, then f1, g1, ...
std::string UeblicherName(int k);

// Sets each curve's name (UTF-8) where it fits first, from the right end of
// its pieces, clear of the curves; where none is, second best, across a
// curve. The names (with a derivative's prime) that found no place at all,
// inside the section and clear of other texts, stay unset and are returned.
std::vector<std::string> NamenSetzen(Blatt& blatt, const std::vector<BenannteKurve>& kurven,
                                     std::vector<Rechteck>& belegt);
