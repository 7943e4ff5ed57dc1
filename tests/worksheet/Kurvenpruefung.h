// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How far a sampled curve's polyline lies from the exact curve, in
// millimetres on the picture.

#include "worksheet/Abtastung.h"

#include <cmath>
#include <functional>
#include <vector>

using ExakteKurve = std::function<double(double)>;

inline double AbstandZurStrecke(Punkt c, Punkt p, Punkt q)
{
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    const double laenge2 = dx * dx + dy * dy;
    double t = laenge2 == 0 ? 0 : ((c.x - p.x) * dx + (c.y - p.y) * dy) / laenge2;
    t = std::fmax(0, std::fmin(1, t));
    return std::hypot(c.x - p.x - t * dx, c.y - p.y - t * dy);
}

// The largest distance from the exact curve, taken at points between each
// two neighbouring vertices (and at the vertices), to the polyline there.
inline double GroessteAbweichung(const std::vector<Punkt>& zug, const ExakteKurve& f,
                                 const Abbildung& a)
{
    double groesste = 0;
    for (std::size_t i = 0; i + 1 < zug.size(); ++i) {
        const double x0 = (zug[i].x - a.ursprung.x) / a.mmJeEinheitX;
        const double x1 = (zug[i + 1].x - a.ursprung.x) / a.mmJeEinheitX;
        for (int k = 0; k <= 16; ++k) {
            const double x = x0 + (x1 - x0) * k / 16;
            const Punkt c = a.AufBlatt(x, f(x));
            // The nearest of this segment and its neighbours.
            double abstand = AbstandZurStrecke(c, zug[i], zug[i + 1]);
            if (i > 0)
                abstand = std::fmin(abstand, AbstandZurStrecke(c, zug[i - 1], zug[i]));
            if (i + 2 < zug.size())
                abstand = std::fmin(abstand, AbstandZurStrecke(c, zug[i + 1], zug[i + 2]));
            groesste = std::fmax(groesste, abstand);
        }
    }
    return groesste;
}
