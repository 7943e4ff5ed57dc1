// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a term: the evaluator must neither crash nor hang, and every
// value it returns for a finite x must be finite.
#include "evaluator/mathKern.h"
#include "platform/DecimalSeparator.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setDecimalSeparator(',');
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string term(reinterpret_cast<const char*>(data), size);
    for (const Extended x : {0.0L, 1.5L, -2.0L, 1e4000L}) {
        if (!std::isfinite(TermWert(term, x)))
            __builtin_trap();
    }
    if (!std::isfinite(ZahlWert(term)))
        __builtin_trap();
    return 0;
}
