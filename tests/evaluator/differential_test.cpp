// SPDX-License-Identifier: GPL-3.0-or-later
// The compiled evaluator against the text walk on generated terms: random
// trees over every operator, function name, number form, blank, unbalanced
// parenthesis and sign rule, at ordinary and awkward x.
#include "platform/DecimalSeparator.h"
#include "tests/evaluator/SameAsDirect.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Pieces joined by appending: g++ 12 at -O3 reports a false overlap for
// "literal" + std::string.
std::string verkettet(std::initializer_list<std::string_view> teile)
{
    // Appends the views in order into one new string.
    std::string s;
    for (const std::string_view t : teile)
        s.append(t);
    return s;
}

// Binary operators the generator puts between two subterms, including ":" and a single-byte
// operator as well as "/".
const char* const Operatoren[] = {"+", "-", "*", "\xB7", "/", ":", "^"};
// Every entry is three characters, and the generator uses each with or without parentheses.
const char* const Funktionen[] = {"lg",  "ln",  "lb",  "sin", "cos", "si_", "atn",
                                  "asn", "acs", "at_", "as_", "ac_", "co_", "tan",
                                  "ta_", "abs", "exp", "wur", "int", "rou", "sgn"};
// Number texts with either separator, incomplete exponents and lone points. Also values at and
// beyond the extended range, and digit strings longer than the precision.
const char* const ZahlTexte[] = {"0",
                                 "1",
                                 "2",
                                 "3",
                                 "0,5",
                                 "2.5",
                                 ".5",
                                 "5.",
                                 ".",
                                 "+5",
                                 "1e3",
                                 "1E+2",
                                 "1e",
                                 "1e+",
                                 "7e-",
                                 "12,75e2",
                                 "1e4932",
                                 "2e4932",
                                 "1e30",
                                 "0,000001",
                                 "1e-15",
                                 "1e-16",
                                 "4e4931",
                                 "90",
                                 "180",
                                 "1000000000",
                                 "123456789012345678901234567890",
                                 "0,1234567890123456789012345",
                                 "2147483647",
                                 "4096"};
// Words the evaluator must reject, and near misses of its names.
const char* const Fehlworte[] = {"y",    "pi", "X",     "2x",   "\t", "sqrt", "round",
                                 "\xB2", "e",  "1,2,3", "1e2e", "--", "Sin",  "l"};

// All randomness flows through one mt19937, so a given seed yields the same sequence of terms and
// x values every time.
class Erzeuger {
public:
    explicit Erzeuger(unsigned saat) : zufall_(saat) { }

    // One term in ten gets a blank inserted at a random position from 0 to the full length, so
    // both ends are possible.
    std::string term(int tiefe)
    {
        const std::string t = teil(tiefe);
        if (!wahr(0.1))
            return t;
        const std::string_view v = t;
        const std::size_t stelle = zahl(t.size() + 1);
        return verkettet({v.substr(0, stelle), " ", v.substr(stelle)});
    }

    // Half the time x is a special value: signed zeros, pi/2, range ends, a subnormal, infinity or
    // NaN. Otherwise it is uniform in [-10, 10).
    Extended stelle()
    {
        static const Extended besondere[] = {0.0L,
                                             -0.0L,
                                             1,
                                             -1,
                                             0.5L,
                                             -0.5L,
                                             2,
                                             90,
                                             Extended(1.5707963267948966192313216916397514L),
                                             1e-6L,
                                             1e15L,
                                             1e300L,
                                             -1e4000L,
                                             std::numeric_limits<Extended>::max(),
                                             std::numeric_limits<Extended>::min(),
                                             std::numeric_limits<Extended>::denorm_min(),
                                             std::numeric_limits<Extended>::infinity(),
                                             std::numeric_limits<Extended>::quiet_NaN()};
        if (wahr(0.5))
            return besondere[zahl(std::size(besondere))];
        return std::uniform_real_distribution<double>(-10, 10)(zufall_);
    }

private:
    // At depth 0 or below only the leaf kinds 0 to 2 are drawn, which ends the recursion. Kinds 3
    // to 5 give binary operators triple weight. Kind 0 may return an empty string. Kind 7 can
    // leave a parenthesis open or unopened, or write "(...)2". Kind 8 prefixes a minus sign.
    std::string teil(int tiefe)
    {
        const std::size_t art = tiefe <= 0 ? zahl(3) : zahl(9);
        switch (art) {
        case 0: return wahr(0.3) ? "x" : wahr(0.5) ? "Pi" : "";
        case 1: return ZahlTexte[zahl(std::size(ZahlTexte))];
        case 2: return wahr(0.7) ? "x" : Fehlworte[zahl(std::size(Fehlworte))];
        case 3:
        case 4:
        case 5: return teil(tiefe - 1) + Operatoren[zahl(std::size(Operatoren))] + teil(tiefe - 1);
        case 6: {
            const std::string f = Funktionen[zahl(std::size(Funktionen))];
            return wahr(0.6) ? verkettet({f, "(", teil(tiefe - 1), ")"}) : f + teil(tiefe - 1);
        }
        case 7: {
            if (wahr(0.15))
                return verkettet({"(", teil(tiefe - 1)});
            if (wahr(0.15))
                return teil(tiefe - 1) + ")";
            return verkettet({"(", teil(tiefe - 1), ")", wahr(0.1) ? "2" : ""});
        }
        default: return verkettet({"-", teil(tiefe - 1)});
        }
    }

    // Uniform in [0, n-1]; n must be at least 1.
    std::size_t zahl(std::size_t n)
    {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(zufall_);
    }
    bool wahr(double p) { return std::bernoulli_distribution(p)(zufall_); }

    std::mt19937 zufall_;
};

// 6000 terms with depths cycling through 1 to 6. Each is checked at six x values and its
// derivative at one more. ASSERT stops at the first mismatch.
TEST(CompiledEvaluator, MatchesTheTextWalkOnGeneratedTerms)
{
    Erzeuger erzeuger(20261216);
    for (int i = 0; i < 6000; ++i) {
        const std::string term = erzeuger.term(1 + i % 6);
        for (int k = 0; k < 6; ++k)
            ASSERT_TRUE(sameAsDirect(term, erzeuger.stelle()));
        ASSERT_TRUE(derivativeSameAsDirect(term, erzeuger.stelle()));
    }
}

// Terms whose cost or message order is easy to get wrong.
TEST(CompiledEvaluator, MatchesTheTextWalkOnHandPickedTerms)
{
    // Unbalanced parentheses, faults on either side of an operator, huge powers, implicit
    // products, blanks and empty terms, paired with the awkward x values below.
    const std::string terme[] = {
        "x+1)",          "(x+1",          "(x",         "((x)",        "x)*(x",    "1/ln(0)",
        "1/ln(x)",       "ln(0)+x)",      "x+ln(0)",    "10^5000",     "x^5000",   "0^(-1)",
        "x^(-1)",        "2^x",           "x^x",        "(x-x)^(-1)",  "as_(x)",   "as_(1e3000*x)",
        "ac_(2)",        "asn(x*1e3000)", "tan(Pi/2)",  "ta_(90)",     "ta_(x)",   "1e4932*x*10",
        "-x^2",          "--x",           "2*-3",       "x^-1",        "1e-3",     "(2)(3)",
        "2(x)",          "sinx^2",        "sin (x)",    "- 1 / x",     "8/4:2",    "8:4/2",
        "exp(x*1e5)",    "wur(x)",        "wur(-1)+x",  "lg(x)+lb(x)", "int(x)",   "rou(x)",
        "x^2147483648",  "x^1e19",        "x^(1e19*x)", "1,0000001^x", "x^0,5",    "x^2,5",
        "x^-0,5",        "Pi^x",          "x*0",        "0*x",         "x/0",      "0/x",
        "(x^2-1)/(x-1)", "abs(x)",        "x)",         ")x(",         "(((x+1)",  "x+1)))",
        "-(x",           "-(-(-x",        "0-(x",       "  ",          "",         "x  + 2",
        "sgn(x)",        "sgnx*x",        "x^sgn(x)",   "sgn(ln(x))",  "1/sgn(x)", "sgn(x-x)",
    };
    // Signed zeros, values whose squares leave or underflow the range, infinity and NaN.
    const Extended stellen[] = {0.0L,
                                -0.0L,
                                1,
                                -1,
                                2,
                                90,
                                1e-3000L,
                                1e3000L,
                                std::numeric_limits<Extended>::infinity(),
                                std::numeric_limits<Extended>::quiet_NaN()};
    for (const std::string& term : terme) {
        for (const Extended x : stellen) {
            EXPECT_TRUE(sameAsDirect(term, x));
            EXPECT_TRUE(derivativeSameAsDirect(term, x));
        }
    }
}

TEST(CompiledEvaluator, MatchesTheTextWalkOnLongAndDeepTerms)
{
    // 330 nested levels shaped like "((x)x)x".
    std::string tief;
    for (int i = 0; i < 330; ++i)
        tief = verkettet({"(", tief, "x)"});
    // Grows by four characters from length 1 until reaching at least 995, ending at 997. The
    // variant with "+x^2" appended is 1001 long.
    std::string summe = "x";
    while (summe.size() < 995)
        summe += "+x^2";
    std::string funktionen;
    // 200 sin( calls that are never closed.
    for (int i = 0; i < 200; ++i)
        funktionen += "sin(";
    funktionen += "x";
    const std::string terme[] = {tief,
                                 summe,
                                 funktionen,
                                 summe + "+x^2",
                                 std::string(999, '(') + "x",
                                 std::string(3000, ' ') + "x" + std::string(3000, ' ')};
    for (const std::string& term : terme) {
        for (const Extended x : {0.0L, 0.5L, -3.0L})
            EXPECT_TRUE(sameAsDirect(term, x)) << term.size();
    }
}

// Numbers are read with the separator in force, and messages show values
// with it: a term compiled under one separator must not be reused under
// another.
TEST(CompiledEvaluator, KeysItsCacheByTheDecimalSeparator)
{
    // ln of 0-0,5 gives a message that shows the value with the separator then in force.
    const std::string term = "ln(0-0,5)+x";
    FehlerText.clear();
    TermWert(term, 1);
    EXPECT_EQ(FehlerText, "Logarithmus von -0,5");
    // Switching to '.' must change the message, so the cached compiled term cannot be reused. The
    // separator is set back to ',' below, which the later tests expect.
    setDecimalSeparator('.');
    FehlerText.clear();
    TermWert(term, 1);
    EXPECT_EQ(FehlerText, "Logarithmus von -0.5");
    EXPECT_TRUE(sameAsDirect(term, 1));
    setDecimalSeparator(',');
    FehlerText.clear();
    TermWert(term, 1);
    EXPECT_EQ(FehlerText, "Logarithmus von -0,5");
}

// More terms in turn than the cache holds: every evaluation still matches.
TEST(CompiledEvaluator, StaysRightWhenTermsCrowdTheCache)
{
    // 40 distinct terms, more than the cache holds, run for three rounds at x = 0, 0.25 and 0.5.
    // At x = 0 every term with i%3 == 0 divides by x-0.
    std::vector<std::string> terme;
    for (int i = 0; i < 40; ++i)
        terme.push_back(verkettet({"x^", std::to_string(i % 7), "+", std::to_string(i), "/(x-",
                                   std::to_string(i % 3), ")"}));
    for (int runde = 0; runde < 3; ++runde) {
        for (const std::string& term : terme)
            EXPECT_TRUE(sameAsDirect(term, 0.25L * runde));
    }
}

} // namespace
