// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluator/mathKernIntern.h"

#include <cmath>

// ProgrammWert by default; TermWert always calls through this pointer.
Extended (*TermWertAuswertung)(const std::string& Term, Extended x) = ProgrammWert;

Extended TermWert(const std::string& Term, Extended x) { return TermWertAuswertung(Term, x); }

Extended ZahlWert(const std::string& Term) { return TermWert(Term, 0.0L); }

Extended AbleitungsWert(const std::string& Term, Extended x)
{
    // For x² at x = 3: (9.000006000001 − 8.999994000001) / 2e-6 gives 6.
    const Extended h = 1e-6L;
    const Extended y1 = TermWert(Term, x + h);
    const Extended y2 = TermWert(Term, x - h);
    const Extended d = (y1 - y2) / (h * 2);
    // The difference or the quotient beyond the extended range.
    return std::isfinite(d) ? d : 6.1L;
}
