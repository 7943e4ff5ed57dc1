// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The term evaluator: reads a term as text and evaluates it for a given x.
// Evaluation never throws; the last error is kept as text in FehlerText.
// Terms are Windows-1252 bytes; "·" (byte 183) multiplies.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

static_assert(std::numeric_limits<long double>::digits == 64,
              "the evaluator needs the 80-bit extended format");

// The 80-bit extended value the evaluator and the coordinate arithmetic compute in.
using Extended = long double;

// Longest term (blanks removed) that TermWert evaluates. Reading a term
// rescans its text at every level, so that cost grows with the square of the
// length, and the recursion depth with the length; the limit bounds both.
inline constexpr std::size_t MaxTermLaenge = 1000;
// What FehlerText says for a longer term (whose value is 0).
inline const std::string TermZuLangText =
    "Term zu lang (mehr als " + std::to_string(MaxTermLaenge) + " Zeichen)";
// Whether TermWert refuses the term as longer than MaxTermLaenge.
bool TermZuLang(const std::string& Term);

// The last message given to SetzeFehler; emptied only by callers.
extern std::string FehlerText;
void SetzeFehler(const std::string& Meldung);

Extended TermWert(const std::string& Term, Extended x);
// TermWert(Term, 0): how every number field is read.
Extended ZahlWert(const std::string& Term);
// Central difference quotient with h = 1e-6.
Extended AbleitungsWert(const std::string& Term, Extended x);

// Guarded functions: a bad argument is reported through SetzeFehler and yields 0.
// A result beyond the extended range (a quotient, the square inside the arc
// sine and arc cosine) comes back infinite, without a message: TermWert turns
// it into "Fehler in " and the term.
Extended QuotientGeprueft(Extended a, Extended b);
Extended LogarithmusGeprueft(Extended a);
Extended WurzelGeprueft(Extended a);
Extended TangensGeprueft(Extended a);
Extended ArkusSinusGeprueft(Extended a);
Extended ArkusKosinusGeprueft(Extended a);

// The greatest integer not above a.
Extended GaussKlammer(Extended a);
// At most 15 significant digits, with the user's decimal separator.
std::string ZahlText(Extended Wert);
// True for the empty text and for blanks (byte 32) only.
bool IstLeer(const std::string& Text);
// All leading and trailing characters of codes 0 to 32 removed.
std::string Getrimmt(const std::string& Text);
