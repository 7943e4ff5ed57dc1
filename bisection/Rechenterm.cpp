// SPDX-License-Identifier: GPL-3.0-or-later
#include "bisection/Rechenterm.h"

#include "evaluator/mathKern.h"
#include "platform/PlatformError.h"
#include "plot/ListenZeile.h"

std::string Rechenterm(const std::string& Term)
{
    // The aliases are replaced before the length check, so the check measures the text the
    // evaluator receives.
    std::string Ersetzt = NamenErsetzen(Term);
    if (TermZuLang(Ersetzt))
        throw PlatformError(TermZuLangText);
    return Ersetzt;
}
