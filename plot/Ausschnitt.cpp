#include "plot/Ausschnitt.h"

#include <algorithm>
#include <cstdlib>

Ausschnitt AusschnittZwischen(int Links1, int Oben1, int Rechts2, int Unten2)
{
    return {std::min(Links1, Rechts2), std::min(Oben1, Unten2), std::abs(Rechts2 - Links1),
            std::abs(Unten2 - Oben1)};
}
