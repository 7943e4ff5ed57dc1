// SPDX-License-Identifier: GPL-3.0-or-later
// Huge terms end quickly without exhausting the stack: up to the length limit
// they get their value, beyond it 0 and a message.
#include "Fall.h"

#include "evaluator/mathKernIntern.h"

namespace {

// Reserving first lets the megabyte-sized terms below be built without growing the string step by
// step.
std::string wiederholt(const std::string& teil, std::size_t n)
{
    std::string s;
    s.reserve(teil.size() * n);
    for (std::size_t i = 0; i < n; ++i)
        s += teil;
    return s;
}

TEST(Grenzen, TermsBeyondTheLimitGiveZeroAndAMessage)
{
    // Each term has more than MaxTermLaenge non-blank characters; the last one is "x+" plus
    // MaxTermLaenge - 1 digits, exactly one character over the limit.
    const std::string zuLang[] = {
        wiederholt("x+", 1 << 19) + "x", // 1 MiB
        wiederholt("(", 100000) + "x" + wiederholt(")", 100000),
        wiederholt("(", 100000) + "x",
        wiederholt(")", 100000),
        wiederholt("-", 100000) + "x",
        wiederholt("^", 100000),
        wiederholt("sin", 100000) + "x",
        wiederholt("1", 1 << 20),
        std::string("x+").append(MaxTermLaenge - 1, '1'),
    };
    for (const std::string& term : zuLang) {
        FehlerText.clear();
        // Only the first 20 characters go into a failure message, so a failing case does not print
        // a megabyte of text.
        EXPECT_EQ(TermWert(term, 1), 0) << term.substr(0, 20);
        EXPECT_EQ(FehlerText, TermZuLangText);
        // TermZuLang must reach the same verdict on its own, without evaluating.
        EXPECT_TRUE(TermZuLang(term)) << term.substr(0, 20);
    }
}

TEST(Grenzen, BlanksDoNotCount)
{
    // Two MiB of blanks around "x+1" still evaluate, to 3 at x = 2, because only non-blank
    // characters count toward the limit.
    const std::string breit = std::string(1 << 20, ' ') + "x+1" + std::string(1 << 20, ' ');
    PruefeFaelle({{breit, 2, 3, 0, ""}});
    EXPECT_FALSE(TermZuLang(breit));
    // " 1" repeated MaxTermLaenge times leaves exactly MaxTermLaenge non-blank characters, which
    // is allowed; one more repetition goes over.
    EXPECT_FALSE(TermZuLang(wiederholt(" 1", MaxTermLaenge) + " "));
    EXPECT_TRUE(TermZuLang(wiederholt(" 1", MaxTermLaenge + 1) + " "));
    EXPECT_FALSE(TermZuLang(""));
}

// The worst shapes at the limit still give their defined values.
TEST(Grenzen, TermsAtTheLimitAreEvaluated)
{
    const std::size_t n = MaxTermLaenge;
    // Each leading minus is a subtraction from an empty left side counted as 0, so each one flips
    // the sign: with x = 3, an odd count gives -3. The fourth field is the allowed deviation,
    // needed for the long run of ones.
    PruefeFaelle({
        {wiederholt("x+", n / 2 - 1) + "xx", 1, n / 2 - 1, 0, "Syntaxf. in xx"},
        {wiederholt("x^", n / 2 - 1) + "1x", 2, 1, 0, "Syntaxf. in 1x"},
        {wiederholt("(", n / 2 - 1) + "x" + wiederholt(")", n / 2 - 1), 4, 4, 0, ""},
        {wiederholt("(", n - 1) + "x", 4, 0, 0,
         wiederholt("(", n - 1) + "x|-" + std::to_string(n - 1) + " Klammern zu viel!"},
        {wiederholt("-", n - 1) + "x", 3, (n - 1) % 2 ? -3.0L : 3.0L, 0, ""},
        {wiederholt("sin", n / 3) + "x", 0, 0, 0, ""},
        {std::string("(").append(wiederholt("x*", n / 2 - 1)), 2, 0, 0, "(x|-1 Klammern zu viel!"},
        {wiederholt("1", n), 0, std::pow(10.0L, n) / 9, std::pow(10.0L, n - 18.0L), ""},
    });
}

} // namespace
