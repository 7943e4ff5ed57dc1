// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame of one call of the plot routine: where it draws and how user
// coordinates map to grid coordinates.

#include "evaluator/mathKern.h"
#include "platform/Canvas.h"
#include "platform/PlatformError.h"

#include <cmath>
#include <string>

struct Rahmen {
    TCanvas& Canvas;
    int L;       // pixel column of the left edge
    int H;       // height in pixels
    int W;       // width in pixels
    Extended sx; // user units per grid unit
    Extended sy;
    Extended uNull; // grid coordinates of the origin
    Extended vNull;
};

// A result of the frame's own arithmetic. One beyond the extended range ends
// the drawing with "Gleitkommaüberlauf", as the platform's arithmetic would.
inline Extended OhneUeberlauf(Extended Wert)
{
    if (std::isinf(Wert)) [[unlikely]]
        Gleitkommaueberlauf();
    return Wert;
}

// The curve's value in grid units at the grid coordinate t: the term, or with
// Ableitung its derivative, at x = (t - uNull) * sx. Inline, as it is called
// for every point of a curve.
inline Extended KurvenWert(const Rahmen& R, const std::string& Term, bool Ableitung, Extended t)
{
    const Extended x = OhneUeberlauf((t - R.uNull) * R.sx);
    const Extended y = Ableitung ? AbleitungsWert(Term, x) : TermWert(Term, x);
    // A division by 1 changes no value: the usual scale spares it.
    const Extended v = R.sy == 1 ? y : OhneUeberlauf(y / R.sy);
    return OhneUeberlauf(v + R.vNull);
}
