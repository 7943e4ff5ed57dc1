// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/ListenZeile.h"

#include <utility>

namespace {

// Count characters from the 1-based Position; none for a count of zero or
// less or a start beyond the end.
std::string Teil(const std::string& Text, long Position, long Anzahl)
{
    if (Position < 1)
        Position = 1;
    // A zero or negative count, or a start past the end, gives an empty string. substr clamps the
    // count, so a count past the end stops at the last character.
    if (Anzahl <= 0 || Position > long(Text.size()))
        return {};
    return Text.substr(Position - 1, Anzahl);
}

// 1-based position of the first c, 0 when there is none.
long Position(const std::string& Text, char c)
{
    const auto p = Text.find(c);
    return p == std::string::npos ? 0 : long(p) + 1;
}

std::string AlleErsetzen(std::string Text, const std::string& Alt, const std::string& Neu)
{
    // The search goes on after the inserted text, so a replacement is never searched again.
    for (auto p = Text.find(Alt); p != std::string::npos; p = Text.find(Alt, p + Neu.size()))
        Text.replace(p, Alt.size(), Neu);
    return Text;
}

} // namespace

ZeilenTeile ZeileZerlegen(const std::string& Zeile)
{
    // Without "[", the whole line is the term and the bounds stay open.
    ZeilenTeile teile{Zeile, -1e100L, 1e100L};
    const long p = Position(Zeile, '[');
    if (p == 0)
        return teile;
    teile.Term = Teil(Zeile, 1, p - 1);
    long q = Position(Zeile, ']');
    // Without "]", the interval runs to the end of the line.
    if (q == 0)
        q = long(Zeile.size()) + 1;
    long s = Position(Zeile, ';');
    // Without ";", only a lower bound is read and Oben keeps 1e100. For example, "x^2[3;-1]" gives
    // p = 4, s = 6, q = 9, Term "x^2", Unten 3 and Oben -1, which are then exchanged to -1 and 3.
    if (s == 0)
        s = q;
    teile.Unten = ZahlWert(Teil(Zeile, p + 1, s - p - 1));
    if (s < q)
        teile.Oben = ZahlWert(Teil(Zeile, s + 1, q - s - 1));
    if (teile.Unten > teile.Oben)
        std::swap(teile.Unten, teile.Oben);
    return teile;
}

std::string NamenErsetzen(const std::string& Term)
{
    return AlleErsetzen(AlleErsetzen(Term, "sqrt(", "wur("), "round(", "rou(");
}

std::string Wort(const std::string& Text, int n)
{
    const long p = Position(Text, ' ');
    if (p == 0)
        return n <= 1 ? Getrimmt(Text) : std::string();
    if (n == 1)
        return Getrimmt(Teil(Text, 1, p - 1));
    // Each step drops the first word and trims the rest, so a run of blanks counts as one
    // separator: word 2 of "Kreis  1 2" is "1".
    return Wort(Getrimmt(RestAb(Text, p + 1)), n - 1);
}

std::string RestAb(const std::string& Text, long Position)
{
    // A count of the whole length always reaches the end, whatever the start.
    return Teil(Text, Position, long(Text.size()));
}
