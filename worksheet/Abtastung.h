// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A curve sampled adaptively into connected pieces: the polyline departs from
// the curve by at most the tolerance, no piece runs across a pole, a jump or
// a point where the curve is undefined. Where the curve swings up and down
// within a column, the piece draws the band it fills there, a few points a
// column; the work is bounded per millimetre, whatever the term.

#include "worksheet/Blatt.h"
#include "worksheet/Blattformat.h"

#include <functional>
#include <optional>
#include <vector>

// The curve's value at x in the function's units; none where it is undefined.
using KurvenFunktion = std::function<std::optional<double>(double x)>;

// From the function's coordinates to the picture's millimetres.
struct Abbildung {
    Punkt ursprung;
    double mmJeEinheitX;
    double mmJeEinheitY;
    // The section's lower and upper edge: a piece runs a little beyond them
    // and ends where the curve leaves for far away.
    double untenMm;
    double obenMm;

    Punkt AufBlatt(double x, double y) const
    {
        return {ursprung.x + x * mmJeEinheitX, ursprung.y + y * mmJeEinheitY};
    }
};

struct Abtastung {
    std::vector<std::vector<Punkt>> stuecke;
    // Whether the curve was defined at any point evaluated.
    bool irgendwoDefiniert = false;
};

// The curve from x = von to x = bis (von < bis), both ends exact.
Abtastung KurveAbtasten(const KurvenFunktion& f, const Abbildung& a, double von, double bis,
                        Feinheit feinheit);
