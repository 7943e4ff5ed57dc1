// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a term and as x: the compiled evaluator must give the text
// walk's value bits and FehlerText, or the run aborts.
// Input: one byte choosing the decimal separator, ten bytes of x, the term.
#include "evaluator/mathKern.h"
#include "platform/DecimalSeparator.h"
#include "tests/evaluator/reference/DirectEvaluator.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

bool sameBits(Extended a, Extended b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return std::memcmp(&a, &b, 10) == 0;
}

void compare(const char* what, const std::string& term, Extended x,
             Extended (*compiled)(const std::string&, Extended),
             Extended (*direct)(const std::string&, Extended))
{
    FehlerText = "(before)";
    const Extended d = direct(term, x);
    const std::string directText = FehlerText;
    FehlerText = "(before)";
    const Extended c = compiled(term, x);
    if (sameBits(c, d) && FehlerText == directText)
        return;
    std::fprintf(stderr, "%s differs at x = %.21Lg: %.21Lg against %.21Lg, \"%s\" against \"%s\"\n",
                 what, x, c, d, FehlerText.c_str(), directText.c_str());
    __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 11)
        return 0;
    const char separators[] = {',', '.', ';'};
    setDecimalSeparator(separators[data[0] % 3]);
    Extended x = 0;
    std::memcpy(&x, data + 1, 10);
    const std::string term(reinterpret_cast<const char*>(data + 11), size - 11);
    for (const Extended stelle : {x, 0.0L, 1.5L, -2.0L}) {
        compare("TermWert", term, stelle, TermWert, directTermWert);
        compare("AbleitungsWert", term, stelle, AbleitungsWert, directAbleitungsWert);
    }
    return 0;
}
