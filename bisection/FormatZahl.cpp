#include "bisection/FormatZahl.h"

#include "evaluator/mathKern.h"
#include "platform/DecimalSeparator.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

constexpr int Nachkommastellen = 12;
constexpr int Signifikante = 18;
constexpr std::size_t Mindestlaenge = 20;

// |v| as integer and fraction digits, without leading zeros of the integer
// part (0 gives none) and without trailing zeros of the fraction.
struct Ziffern {
    std::string Ganz;
    std::string Bruch;
};

// The exact decimal value of the binary double: every double has a finite
// expansion with at most 1074 fraction digits.
Ziffern ExakteZiffern(double v)
{
    char Text[1100];
    const auto Ende =
        std::to_chars(Text, Text + sizeof Text, std::fabs(v), std::chars_format::fixed, 1074).ptr;
    const std::string Alle(Text, Ende);
    const std::size_t Punkt = Alle.find('.');
    Ziffern z{Alle.substr(0, Punkt), Alle.substr(Punkt + 1)};
    z.Ganz.erase(0, z.Ganz.find_first_not_of('0'));
    z.Bruch.erase(z.Bruch.find_last_not_of('0') + 1);
    return z;
}

// Half up: a dropped first digit of 5 or more rounds the magnitude up.
Ziffern Gerundet(const Ziffern& z)
{
    std::string Stellen = z.Ganz + z.Bruch;
    std::size_t Ganzlaenge = z.Ganz.size();
    const std::size_t Erste = Stellen.find_first_not_of('0');
    if (Erste == std::string::npos)
        return {};
    const std::size_t Behalten =
        std::min(Ganzlaenge + Nachkommastellen, Erste + static_cast<std::size_t>(Signifikante));
    if (Stellen.size() > Behalten) {
        const bool Auf = Stellen[Behalten] >= '5';
        Stellen.resize(Behalten);
        if (Auf) {
            std::size_t i = Behalten;
            while (i > 0 && Stellen[i - 1] == '9')
                Stellen[--i] = '0';
            if (i == 0) {
                Stellen.insert(Stellen.begin(), '1');
                ++Ganzlaenge;
            } else {
                ++Stellen[i - 1];
            }
        }
    }
    Ziffern r{Stellen.substr(0, Ganzlaenge), Stellen.substr(Ganzlaenge)};
    r.Ganz.erase(0, r.Ganz.find_first_not_of('0'));
    r.Bruch.erase(r.Bruch.find_last_not_of('0') + 1);
    return r;
}

// The pattern "### ### ##0.### ### ### ###": its blanks always stand, surplus
// integer digits go to the first position.
std::string NachMuster(bool Negativ, const Ziffern& z)
{
    std::string Text = Negativ ? "-" : "";
    const std::size_t n = z.Ganz.size();
    for (std::size_t p = 0; p < 9; ++p) {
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
        const Ziffern z = Gerundet(ExakteZiffern(v));
        const bool Null = z.Ganz.empty() && z.Bruch.empty();
        Text = NachMuster(v < 0 && !Null, z);
    }
    if (Text.size() < Mindestlaenge)
        Text.insert(0, Mindestlaenge - Text.size(), ' ');
    return Text;
}
