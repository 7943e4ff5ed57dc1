// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The first evaluator, which walks the term text at every call and level.
// Not part of the program: tests, the fuzzer and the benchmark compare the
// compiled evaluator with it, value bits and FehlerText alike.

#include "evaluator/mathKern.h"

#include <string>
#include <string_view>

Extended directTermWert(const std::string& Term, Extended x);
Extended directAbleitungsWert(const std::string& Term, Extended x);

// SucheTeilung, and without a split on unbalanced parentheses the report
// KlammerText.
bool ZerlegeTerm(std::string_view Term, char Operator, std::string_view& Links,
                 std::string_view& Rechts);
