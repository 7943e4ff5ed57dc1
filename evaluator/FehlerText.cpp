/*
 * Holds the last error text; each SetzeFehler call overwrites the previous one.
 */
#include "evaluator/mathKern.h"

std::string FehlerText;

void SetzeFehler(const std::string& Meldung) { FehlerText = Meldung; }
