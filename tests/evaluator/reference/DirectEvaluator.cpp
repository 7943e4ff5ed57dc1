// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluator as it first was, kept to check the compiled one against: one
// evaluation level per call of Stufe, the text read afresh at every level,
// split at an operator or recognised as a function, a parenthesised term, Pi,
// x or a number. Sub-terms are views into the blank-free term.
#include "tests/evaluator/reference/DirectEvaluator.h"

#include "evaluator/mathKernIntern.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr Extended Pi = std::numbers::pi_v<Extended>;
constexpr Extended PiDurch180 = 0.01745329251994329576923690768488612713443L;
constexpr Extended Ln10 = std::numbers::ln10_v<Extended>;
constexpr Extended Ln2 = std::numbers::ln2_v<Extended>;

// Tried in this order; the first that splits wins.
constexpr char Operatoren[] = {'+', '-', '*', '\xB7', '/', ':', '^'};

Extended verknuepfe(char op, Extended a, Extended b)
{
    switch (op) {
    case '+': return a + b;
    case '-': return a - b;
    case '*':
    case '\xB7': return a * b;
    case '/':
    case ':': return QuotientGeprueft(a, b);
    default: return PotenzGerundet(a, b);
    }
}

// A level whose own operation faults (shown by a result that is not finite)
// reports its term and counts 0.
Extended fehlerIn(std::string_view t)
{
    SetzeFehler("Fehler in " + std::string(t));
    return 0.0L;
}

// "as_" and "ac_" catch the fault of their squaring themselves and report
// their own text.
Extended inGrad(Extended bogen, std::string_view t)
{
    if (std::isfinite(bogen))
        return bogen * 180 / Pi;
    SetzeFehler(std::string(t));
    return 0.0L;
}

Extended Stufe(std::string_view t, Extended x);

bool zweiBuchstaben(std::string_view t, Extended x, Extended& wert)
{
    const std::string_view name = t.substr(0, 2);
    if (name != "lg" && name != "ln" && name != "lb")
        return false;
    const Extended a = Stufe(t.substr(2), x);
    const Extended l = LogarithmusGeprueft(a);
    wert = name == "lg" ? l / Ln10 : name == "ln" ? l : l / Ln2;
    return true;
}

bool dreiBuchstaben(std::string_view t, Extended x, Extended& wert)
{
    static constexpr std::string_view Namen[] = {"sin", "cos", "si_", "atn", "asn", "acs",
                                                 "at_", "as_", "ac_", "co_", "tan", "ta_",
                                                 "abs", "exp", "wur", "int", "rou", "sgn"};
    const std::string_view name = t.substr(0, 3);
    std::size_t i = 0;
    while (i < std::size(Namen) && Namen[i] != name)
        ++i;
    if (i == std::size(Namen))
        return false;
    const Extended a = Stufe(t.substr(3), x);
    switch (i) {
    case 0: wert = Sinus(a); break;
    case 1: wert = Kosinus(a); break;
    case 2: wert = Sinus(a * PiDurch180); break;
    case 3: wert = std::atan(a); break;
    case 4: wert = ArkusSinusGeprueft(a); break;
    case 5: wert = ArkusKosinusGeprueft(a); break;
    case 6: wert = std::atan(a) * 180 / Pi; break;
    case 7: wert = inGrad(ArkusSinusGeprueft(a), t); break;
    case 8: wert = inGrad(ArkusKosinusGeprueft(a), t); break;
    case 9: wert = Kosinus(a * PiDurch180); break;
    case 10: wert = TangensGeprueft(a); break;
    case 11: wert = TangensGeprueft(a * PiDurch180); break;
    case 12: wert = std::fabs(a); break;
    case 13: wert = std::exp(a); break;
    case 14: wert = WurzelGeprueft(a); break;
    case 15: wert = GaussKlammer(a); break;
    case 16: wert = std::trunc(a + 0.5L); break;
    default: wert = Signum(a); break;
    }
    return true;
}

Extended Stufe(std::string_view t, Extended x)
{
    if (t.empty())
        return 0.0L;
    std::string mitNull;
    if (t.front() == '-') {
        mitNull = "0";
        mitNull += t;
        t = mitNull;
    }
    std::string_view links, rechts;
    for (const char op : Operatoren) {
        if (ZerlegeTerm(t, op, links, rechts)) {
            const Extended a = Stufe(links, x);
            const Extended b = Stufe(rechts, x);
            const Extended wert = verknuepfe(op, a, b);
            return std::isfinite(wert) ? wert : fehlerIn(t);
        }
    }
    Extended wert;
    if (zweiBuchstaben(t, x, wert) || dreiBuchstaben(t, x, wert))
        return std::isfinite(wert) ? wert : fehlerIn(t);
    if (t.front() == '(') {
        while (t.size() >= 2 && t.back() != ')')
            t.remove_suffix(1);
        return Stufe(t.size() >= 2 ? t.substr(1, t.size() - 2) : std::string_view{}, x);
    }
    if (t == "Pi")
        return Pi;
    if (t == "x")
        return x;
    if (const auto zahl = LiesZahl(t))
        return *zahl;
    SetzeFehler("Syntaxf. in " + std::string(t));
    return 0.0L;
}

} // namespace

Extended directTermWert(const std::string& Term, Extended x)
{
    std::string ohneLeer;
    std::string_view t = Term;
    if (t.find(' ') != std::string_view::npos) {
        ohneLeer.reserve(Term.size());
        for (const char c : Term)
            if (c != ' ')
                ohneLeer += c;
        t = ohneLeer;
    }
    if (t.size() > MaxTermLaenge) {
        SetzeFehler(TermZuLangText);
        return 0.0L;
    }
    return Stufe(t, x);
}

Extended directAbleitungsWert(const std::string& Term, Extended x)
{
    const Extended h = 1e-6L;
    const Extended y1 = directTermWert(Term, x + h);
    const Extended y2 = directTermWert(Term, x - h);
    const Extended d = (y1 - y2) / (h * 2);
    // The difference or the quotient beyond the extended range.
    return std::isfinite(d) ? d : 6.1L;
}
