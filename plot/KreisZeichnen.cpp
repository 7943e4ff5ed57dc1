// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/KreisZeichnen.h"

#include "plot/Koordinaten.h"
#include "plot/ListenZeile.h"

namespace {

// Read through ZahlWert and kept in double precision.
Extended Feld(const std::string& Term, int n)
{
    return static_cast<double>(ZahlWert(Wort(Term, n)));
}

} // namespace

void KreisZeichnen(const Rahmen& R, const std::string& Term, TColor Fuellung)
{
    const Extended xm = Feld(Term, 2);
    const Extended ym = Feld(Term, 3);
    const Extended r = Feld(Term, 4);
    R.Canvas.Brush.SetColor(Fuellung);
    const Extended uc = xm / R.sx + R.uNull;
    const Extended vc = ym / R.sy + R.vNull;

    const auto links = PixelXGeprueft(R.W, uc - r, R.L);
    const auto unten = PixelYGeprueft(R.H, vc - r);
    const auto rechts = PixelXGeprueft(R.W, uc + r, R.L);
    const auto oben = PixelYGeprueft(R.H, vc + r);
    // A circle whose corners lie beyond the 32-bit pixel range is left out.
    if (!links || !unten || !rechts || !oben)
        return;
    R.Canvas.Ellipse(*links, *unten, *rechts, *oben);
}
