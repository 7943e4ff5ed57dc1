// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluator/mathKernIntern.h"

#include <string>

Teilung SucheTeilung(std::string_view Term, char Operator)
{
    long tiefe = 0;
    // Scans right to left, so the rightmost operator at depth 0 wins; a ")" raises the depth
    // before the operator test.
    for (std::size_t p = Term.size(); p-- > 0;) {
        if (Term[p] == ')')
            ++tiefe;
        else if (Term[p] == '(')
            --tiefe;
        // Position 0 still counts for the depth but is never a split, so "-3" is not split at "-".
        if (p == 0)
            break;
        if (tiefe == 0 && Term[p] == Operator)
            return {p, 0};
    }
    // The excess of ")" over "(", e.g. -1 for "(1+2".
    return {std::string_view::npos, tiefe};
}

std::string KlammerText(std::string_view Term, long Tiefe)
{
    return std::string(Term) + "|" + std::to_string(Tiefe) + " Klammern zu viel!";
}
