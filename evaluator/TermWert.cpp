#include "evaluator/Program.h"

std::string FehlerText;

void SetzeFehler(const std::string& Meldung) { FehlerText = Meldung; }

Extended TermWert(const std::string& Term, Extended x)
{
    return runProgram(cachedProgram(Term), x);
}
