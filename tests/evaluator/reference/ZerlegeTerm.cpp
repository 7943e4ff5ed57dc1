// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/evaluator/reference/DirectEvaluator.h"

#include "evaluator/mathKernIntern.h"

// An unbalanced depth is reported only when no split is found; a found split leaves FehlerText
// untouched. Neither side contains the operator itself.
bool ZerlegeTerm(std::string_view Term, char Operator, std::string_view& Links,
                 std::string_view& Rechts)
{
    const Teilung t = SucheTeilung(Term, Operator);
    if (t.Stelle == std::string_view::npos) {
        if (t.Tiefe != 0)
            SetzeFehler(KlammerText(Term, t.Tiefe));
        return false;
    }
    Links = Term.substr(0, t.Stelle);
    Rechts = Term.substr(t.Stelle + 1);
    return true;
}
