// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One row of an evaluation table: term, x, expected value (within a
// tolerance, 0 meaning exactly) and the FehlerText expected afterwards.
// Every row is also checked against the text walk, bit for bit.

#include "evaluator/mathKern.h"
#include "tests/evaluator/SameAsDirect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

struct Fall {
    std::string term;
    Extended x;
    Extended wert;
    Extended toleranz;
    std::string fehler;
};

inline void PruefeFaelle(const std::vector<Fall>& faelle)
{
    for (const Fall& f : faelle) {
        SCOPED_TRACE("term \"" + f.term.substr(0, 60) +
                     "\" at x = " + std::to_string(static_cast<double>(f.x)));
        FehlerText.clear();
        const Extended wert = TermWert(f.term, f.x);
        if (f.toleranz == 0)
            EXPECT_EQ(wert, f.wert);
        else
            EXPECT_LE(std::fabs(wert - f.wert), f.toleranz) << static_cast<double>(wert);
        EXPECT_EQ(FehlerText, f.fehler);
        EXPECT_TRUE(sameAsDirect(f.term, f.x));
    }
}
