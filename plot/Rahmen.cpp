/*
 * Gives a curve's value in grid units at grid coordinate t, via the user x of t and the term or
 * its derivative. Any infinite intermediate result ends the drawing through Gleitkommaueberlauf.
 */
#include "plot/Rahmen.h"

#include "platform/PlatformError.h"

#include <cmath>

Extended OhneUeberlauf(Extended Wert)
{
    if (std::isinf(Wert))
        Gleitkommaueberlauf();
    return Wert;
}

Extended KurvenWert(const Rahmen& R, const std::string& Term, bool Ableitung, Extended t)
{
    const Extended x = OhneUeberlauf((t - R.uNull) * R.sx);
    const Extended y = Ableitung ? AbleitungsWert(Term, x) : TermWert(Term, x);
    return OhneUeberlauf(OhneUeberlauf(y / R.sy) + R.vNull);
}
