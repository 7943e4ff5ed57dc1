// SPDX-License-Identifier: GPL-3.0-or-later
// The split at the rightmost operator outside parentheses.
#include "tests/evaluator/reference/DirectEvaluator.h"

#include <gtest/gtest.h>

namespace {

// One case: the term and operator, whether a split is expected, the two sides if so, and the
// expected FehlerText afterwards.
struct Zerlegung {
    const char* term;
    char op;
    bool gefunden;
    const char* links;
    const char* rechts;
    const char* fehler;
};

TEST(ZerlegeTerm, SplitsAtTheRightmostOperatorAtDepthZero)
{
    // An operator at the very start is no split point ("+2"), while one at the end splits with an
    // empty right side ("2+").
    const Zerlegung faelle[] = {
        {"10-4-3", '-', true, "10-4", "3", ""},
        {"2^3^2", '^', true, "2^3", "2", ""},
        {"(x+1)*(x-1)", '*', true, "(x+1)", "(x-1)", ""},
        {"(x+1)*(x-1)", '+', false, "", "", ""},
        {"2+", '+', true, "2", "", ""},
        {"+2", '+', false, "", "", ""},
        {"0-x", '-', true, "0", "x", ""},
        {"6/2\xB7"
         "3",
         '\xB7', true, "6/2", "3", ""},
        // Unbalanced: no split reports the count, a split reports nothing.
        {"(x*2", '+', false, "", "", "(x*2|-1 Klammern zu viel!"},
        {"(x*2", '*', true, "(x", "2", ""},
        {"x+1)", '+', false, "", "", "x+1)|1 Klammern zu viel!"},
        {"((x)", '-', false, "", "", "((x)|-1 Klammern zu viel!"},
        {"x))+y)", '*', false, "", "", "x))+y)|3 Klammern zu viel!"},
    };
    for (const Zerlegung& f : faelle) {
        SCOPED_TRACE(std::string(f.term) + " at " + f.op);
        // Clearing first lets an expected empty message prove that nothing was set.
        FehlerText.clear();
        std::string_view links, rechts;
        // ASSERT stops the case here, because the sides are only meaningful after a split.
        ASSERT_EQ(ZerlegeTerm(f.term, f.op, links, rechts), f.gefunden);
        if (f.gefunden) {
            EXPECT_EQ(links, f.links);
            EXPECT_EQ(rechts, f.rechts);
        }
        EXPECT_EQ(FehlerText, f.fehler);
    }
}

} // namespace
