// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pieces of the term evaluator that only the evaluator and its tests use.

#include "evaluator/mathKern.h"

#include <cstddef>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

// The guarded functions' threshold: a divisor or a logarithm's argument
// below it is refused, and arguments this close to 1 or -1 give the arc sine
// and cosine their values there.
inline constexpr Extended Epsilon = 1e-15L;

// The constant "Pi" of the term language, and of the degree functions.
inline constexpr Extended Pi = std::numbers::pi_v<Extended>;

// What TermWert evaluates with: ProgrammWert, the term's compiled program. A
// seam for the drawing benchmark, which puts the text walk here to compare.
extern Extended (*TermWertAuswertung)(const std::string& Term, Extended x);
Extended ProgrammWert(const std::string& Term, Extended x);

// Where Term splits at the rightmost Operator outside parentheses (never at
// the first character): npos when it does not, and then the count of ")"
// minus "(" in Term.
struct Teilung {
    std::size_t Stelle;
    long Tiefe;
};
Teilung SucheTeilung(std::string_view Term, char Operator);
// Term + "|" + count + " Klammern zu viel!"
std::string KlammerText(std::string_view Term, long Tiefe);

// Exponents from this magnitude on are computed with powl: the repeated
// product would let one curve take seconds.
inline constexpr std::uint64_t MaxFaktoren = std::uint64_t{1} << 10;

// Basis to the power n as the product of |n| factors formed from 1 (powl of
// |n| from MaxFaktoren on), inverted for n < 0. A fault (overflow, or
// inverting a zero product) shows as an infinite result.
Extended Potenz(Extended Basis, std::int64_t n);
// The operator "^": Potenz with the exponent rounded half to even; a rounded
// exponent beyond 64 bits, or NaN, is a fault.
Extended PotenzGerundet(Extended Basis, Extended Exponent);

// A number as the term language writes it, with "," or "." (or the user's
// decimal separator) before the decimal places; nothing when the text is no
// number or the value lies beyond the extended range. Too small a value
// becomes subnormal or 0.
std::optional<Extended> LiesZahl(std::string_view Text);

// digits * 10^exponent, rounded to nearest with ties to even, subnormal or 0
// where small; nothing beyond the extended range.
std::optional<Extended> DezimalLesen(std::string_view digits, long exponent);

// Sine and cosine in radians; 0 for arguments of magnitude 2^63 or more.
Extended Sinus(Extended a);
Extended Kosinus(Extended a);
// -1, 0 or 1 by the sign of a; 0 also for -0. NaN stays NaN, a fault like
// every value that is no number.
Extended Signum(Extended a);
