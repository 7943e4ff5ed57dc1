// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/Ausschnitt.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

Ausschnitt AusschnittZwischen(int Links1, int Oben1, int Rechts2, int Unten2)
{
    // Corners (10, 20) and (4, 5) give Links 4, Oben 5, Breite 6 and Hoehe 15.
    return {std::min(Links1, Rechts2), std::min(Oben1, Unten2), std::abs(Rechts2 - Links1),
            std::abs(Unten2 - Oben1)};
}

namespace {

// The device pixel whose centre is the first in the logical pixel c.
int ErstesGeraetepixel(int c, double Verhaeltnis)
{
    // Device pixel k has its centre at k + 0.5, so the first whose centre lies at or after c ×
    // Verhaeltnis is ceil(c × Verhaeltnis − 0.5); c = 3 at 1.5 gives 4.
    return static_cast<int>(std::ceil(c * Verhaeltnis - 0.5));
}

} // namespace

Ausschnitt InGeraetepixeln(const Ausschnitt& A, double Verhaeltnis)
{
    const int links = ErstesGeraetepixel(A.Links, Verhaeltnis);
    const int oben = ErstesGeraetepixel(A.Oben, Verhaeltnis);
    // Width and height are differences of edges found the same way, so sections side by side
    // neither share nor skip a device pixel.
    return {links, oben, ErstesGeraetepixel(A.Links + A.Breite, Verhaeltnis) - links,
            ErstesGeraetepixel(A.Oben + A.Hoehe, Verhaeltnis) - oben};
}
