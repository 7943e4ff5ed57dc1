#pragma once
// Pieces of the term evaluator that only the evaluator and its tests use.

#include "evaluator/mathKern.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Longest term (blanks removed) that TermWert evaluates. Every level rescans
// its text, so the cost grows with the square of the length, and the
// recursion depth with the length; the limit bounds both.
inline constexpr std::size_t MaxTermLaenge = 1000;
// What FehlerText says for a longer term (whose value is 0).
inline const std::string TermZuLangText =
    "Term zu lang (mehr als " + std::to_string(MaxTermLaenge) + " Zeichen)";

// Splits Term at the rightmost Operator outside parentheses (never at the
// first character). Without a split on unbalanced parentheses it reports
// Term + "|" + count + " Klammern zu viel!".
bool ZerlegeTerm(std::string_view Term, char Operator, std::string_view& Links,
                 std::string_view& Rechts);

// Basis to the power n as the product of |n| factors formed from 1, inverted
// for n < 0. A fault (overflow, or inverting a zero product) shows as an
// infinite result.
Extended Potenz(Extended Basis, std::int64_t n);

// A number as the term language writes it, with "," or "." (or the user's
// decimal separator) before the decimal places; nothing when the text is no
// number or the value lies beyond the extended range. Too small a value
// becomes subnormal or 0.
std::optional<Extended> LiesZahl(std::string_view Text);

// Sine and cosine in radians; 0 for arguments of magnitude 2^63 or more.
Extended Sinus(Extended a);
Extended Kosinus(Extended a);
