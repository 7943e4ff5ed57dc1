// Alone in its file: the drawing benchmark puts its own TermWert in place
// of this one to draw with the text walk.
#include "evaluator/Program.h"

Extended TermWert(const std::string& Term, Extended x)
{
    return runProgram(cachedProgram(Term), x);
}
