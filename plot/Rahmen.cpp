#include "plot/Rahmen.h"

Extended KurvenWert(const Rahmen& R, const std::string& Term, bool Ableitung, Extended t)
{
    const Extended x = (t - R.uNull) * R.sx;
    const Extended y = Ableitung ? AbleitungsWert(Term, x) : TermWert(Term, x);
    return y / R.sy + R.vNull;
}
