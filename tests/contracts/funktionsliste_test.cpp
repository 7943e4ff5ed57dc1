// SPDX-License-Identifier: GPL-3.0-or-later
#include "contracts/Funktionsliste.h"
#include "evaluator/mathKern.h"

#include <gtest/gtest.h>

#include <algorithm>

// A CR directly followed by LF ends one line, and any other CR or LF ends a line of its own. A
// final break adds no empty line, and the empty text gives no lines at all, while "\r\n" alone
// gives a single empty line.
TEST(ZeilenTeilen, EndsLinesAtCrLfCrAndLf)
{
    struct Case {
        std::string text;
        Liste zeilen;
    };
    const Case cases[] = {
        {"", {}},
        {"x", {"x"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\n\nb\n", {"a", "", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\r\nb", {"a", "", "b"}},
        {"\r\n", {""}},
        {" a \t\r\n", {" a \t"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZeilenTeilen(c.text), c.zeilen) << "text: " << c.text;
}

TEST(ListeErgaenzt, MergesTheTermIntoTheList)
{
    struct Case {
        const char* name;
        Liste alt;
        std::string term;
        Liste neu;
    };
    // In the last case, L starts empty. "x" joins, " x" has no equal and joins as "x", the next
    // "x" matches and is skipped, and "x " has no equal and joins as a third "x".
    const Case cases[] = {
        {"new term first", {"x", "x^2"}, "x^3", {"x^3", "x", "x^2"}},
        {"known term moves to the top", {"x", "x^2"}, "x^2", {"x^2", "x"}},
        {"blank term only tidies", {"x", "x^2", "x"}, "", {"x", "x^2"}},
        {"blanks-only term only tidies", {"x", "", "   ", "x^2"}, "   ", {"x", "x^2"}},
        {"term is trimmed", {"x"}, "  x^2  ", {"x^2", "x"}},
        {"case counts", {"X"}, "x", {"x", "X"}},
        {"old lines compared untrimmed", {" x"}, "x", {"x", "x"}},
        {"old lines come back trimmed", {" x^2\t"}, "x", {"x", "x^2"}},
        {"lines of the term are not compared", {}, "x\r\nx", {"x", "x"}},
        {"term of several lines", {"x^2", "b"}, "a\nx^2\rc", {"a", "x^2", "c", "b"}},
        {"blank lines of the term dropped", {}, "a\r\n  \r\n\r\nb", {"a", "b"}},
        {"empty list", {}, "1/3*x^3-3*x", {"1/3*x^3-3*x"}},
        {"empty list and blank term", {}, "", {}},
        {"old line of a tab trims to nothing", {"\t"}, "", {}},
        {"a tab line of the term stays", {}, "a\n\t\nb", {"a", "\t", "b"}},
        {"lines appended earlier are compared", {"x", " x", "x", "x "}, "", {"x", "x", "x"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ListeErgaenzt(c.alt, c.term), c.neu) << c.name;
}

// Only empty and space-only lines go. A tab line stays, and kept lines stay untrimmed.
TEST(OhneLeereZeilen, DropsEmptyAndBlankLinesOnly)
{
    EXPECT_EQ(OhneLeereZeilen({"", "x", "  ", "", "x^2", " x "}), (Liste{"x", "x^2", " x "}));
    // A tab is no blank.
    EXPECT_EQ(OhneLeereZeilen({"\t"}), (Liste{"\t"}));
}

// The merge step by step as the rule states it, quadratic: the reference for
// long lists full of repeats, blanks and untrimmed lines.
TEST(ListeErgaenzt, LongListsMergeAsTheStepsSay)
{
    // The reference merge follows the rule literally. The trimmed term's lines come first. Each
    // old line, compared untrimmed against every line gathered so far, including old ones already
    // appended, joins trimmed if it has no equal. Blank lines go last, so an old tab line that
    // trims to nothing disappears.
    const auto schritte = [](const Liste& Alt, const std::string& S) {
        Liste L;
        const std::string T = Getrimmt(S);
        if (!IstLeer(T))
            L = ZeilenTeilen(T);
        for (const std::string& Z : Alt) {
            if (std::find(L.begin(), L.end(), Z) == L.end())
                L.push_back(Getrimmt(Z));
        }
        return OhneLeereZeilen(L);
    };
    Liste alt;
    for (int i = 0; i < 3000; ++i) {
        // Multiplying by 7919 modulo 1000 gives i and i + 1000 the same exponent, so each line
        // repeats. Every fifth line gets a leading blank, and other multiples of eleven become
        // empty. For example, i = 1 gives x^919, i = 5 gives " x^595", and i = 11 gives "".
        const std::string zeile = "x^" + std::to_string(i * 7919 % 1000);
        alt.push_back(i % 5 == 0 ? " " + zeile : i % 11 == 0 ? "" : zeile);
    }
    for (const std::string term : {"", "x^500", " x^3 ", "x^999\r\nx^1\r\n\t", "neu"})
        EXPECT_EQ(ListeErgaenzt(alt, term), schritte(alt, term)) << term;
}
