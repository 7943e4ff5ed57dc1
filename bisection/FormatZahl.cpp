// SPDX-License-Identifier: GPL-3.0-or-later
#include "bisection/FormatZahl.h"

#include "evaluator/DezimalZiffern.h"
#include "evaluator/mathKern.h"
#include "platform/DecimalSeparator.h"

#include <cmath>
#include <string>

namespace {

// Formats a double for the bisection table as fixed-point digits in groups of three, padded on the
// left to at least 20 characters. Large or non-finite values fall back to ZahlText instead.
constexpr int Nachkommastellen = 12;
constexpr int Signifikante = 18;
constexpr std::size_t Mindestlaenge = 20;

// The exact decimal value of the binary double, rounded half up.
Festkommaziffern Stellen(double v)
{
    // Rounds to at most 18 significant digits and 12 decimals, with halves going away from zero.
    return Festkomma(Gerundet(ExaktDezimal(v), Signifikante, Nachkommastellen, Halbe::WegVonNull));
}

// The pattern "### ### ##0.### ### ### ###": its blanks always stand, surplus
// integer digits go to the first position.
std::string NachMuster(bool Negativ, const Festkommaziffern& z)
{
    std::string Text = Negativ ? "-" : "";
    const std::size_t n = z.Ganz.size();
    for (std::size_t p = 0; p < 9; ++p) {
        // Nine integer positions: for "123" the digits land at positions 6 to 8 after two group
        // blanks, giving "  123"; an empty integer part puts a single 0 at position 8.
        if (p == 0 && n > 9)
            Text += z.Ganz.substr(0, n - 8);
        else if (n + p >= 9)
            Text += z.Ganz[n + p - 9];
        else if (p == 8)
            Text += '0';
        if (p == 2 || p == 5)
            Text += ' ';
    }
    if (!z.Bruch.empty())
        Text += decimalSeparator();
    // The group blanks after fraction positions 2, 5 and 8 are written even when the fraction is
    // shorter.
    for (std::size_t q = 0; q < 12; ++q) {
        if (q < z.Bruch.size())
            Text += z.Bruch[q];
        if (q == 2 || q == 5 || q == 8)
            Text += ' ';
    }
    return Text;
}

} // namespace

std::string FormatZahl(double v)
{
    std::string Text;
    if (!std::isfinite(v) || std::fabs(v) >= 1e18) {
        Text = ZahlText(v);
    } else {
        const Festkommaziffern z = Stellen(v);
        // No digits at all means the value rounded to zero, and then the minus sign is dropped.
        const bool Null = z.Ganz.empty() && z.Bruch.empty();
        Text = NachMuster(v < 0 && !Null, z);
    }
    if (Text.size() < Mindestlaenge)
        Text.insert(0, Mindestlaenge - Text.size(), ' ');
    return Text;
}
