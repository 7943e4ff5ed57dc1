// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks the compiled evaluator against the text walk it replaced: the same
// 80 value bits (any NaN matching any NaN) and the same FehlerText, starting
// from the same FehlerText.

#include "evaluator/mathKern.h"
#include "tests/evaluator/reference/DirectEvaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

// Any NaN matches any NaN, whatever its sign or payload. Otherwise the first 10 bytes are
// compared, so +0 and -0 differ here even though == treats them as equal.
inline bool sameBits(Extended a, Extended b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return std::memcmp(&a, &b, 10) == 0; // the rest of the object is padding
}

// Passes only when both the value bits and the message agree. On failure both values are printed
// with 21 significant digits, which is enough to tell apart neighbouring extended values.
inline ::testing::AssertionResult compared(const char* what, const std::string& term, Extended x,
                                           Extended compiled, const std::string& compiledText,
                                           Extended direct, const std::string& directText)
{
    if (sameBits(compiled, direct) && compiledText == directText)
        return ::testing::AssertionSuccess();
    char werte[120];
    std::snprintf(werte, sizeof werte, "%.21Lg against %.21Lg", compiled, direct);
    return ::testing::AssertionFailure()
        << what << " of \"" << term << "\" at x = " << static_cast<double>(x) << ": " << werte
        << ", message \"" << compiledText << "\" against \"" << directText << "\"";
}

// Both runs start from the same non-empty FehlerText. A path that leaves the message alone and a
// path that clears it therefore give different texts. The reference's text is saved before the
// reset.
inline ::testing::AssertionResult sameAsDirect(const std::string& term, Extended x)
{
    const std::string before = "(before)";
    FehlerText = before;
    const Extended direct = directTermWert(term, x);
    const std::string directText = FehlerText;
    FehlerText = before;
    const Extended compiled = TermWert(term, x);
    return compared("TermWert", term, x, compiled, FehlerText, direct, directText);
}

// Same procedure as sameAsDirect, for the derivative pair.
inline ::testing::AssertionResult derivativeSameAsDirect(const std::string& term, Extended x)
{
    const std::string before = "(before)";
    FehlerText = before;
    const Extended direct = directAbleitungsWert(term, x);
    const std::string directText = FehlerText;
    FehlerText = before;
    const Extended compiled = AbleitungsWert(term, x);
    return compared("AbleitungsWert", term, x, compiled, FehlerText, direct, directText);
}
