#pragma once
// The term evaluator: reads a term as text and evaluates it for a given x.
// Evaluation never throws; the last error is kept as text in FehlerText.
// Terms are Windows-1252 bytes; "·" (byte 183) multiplies.

#include <cstdint>
#include <limits>
#include <string>

static_assert(std::numeric_limits<long double>::digits == 64,
              "the evaluator needs the 80-bit extended format");

// The 80-bit extended value the evaluator and the coordinate arithmetic compute in.
using Extended = long double;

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
