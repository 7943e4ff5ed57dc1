// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/Kurvenstile.h"

#include <iterator>

namespace {

// Patterns of functions; dashes are the derivatives'. In black and white the
// derivatives of neighbouring functions take different dashes too.
const std::vector<double> Funktionsmuster[] = {
    {}, {4, 1.2, 0.8, 1.2}, {0.8, 1}, {7, 2}, {4, 1, 0.8, 1, 0.8, 1}};
const std::vector<double> Ableitungsmuster[] = {{2.5, 1.5}, {2.5, 1.2, 2.5, 3.5}, {1.6, 1.6}};

constexpr int anzahlFarben = static_cast<int>(std::size(Kurvenfarben));
constexpr int anzahlMuster = static_cast<int>(std::size(Funktionsmuster));
constexpr int anzahlStriche = static_cast<int>(std::size(Ableitungsmuster));

} // namespace

Stift Kurvenstift(int k, bool ableitung, bool schwarzweiss, double breiteMm)
{
    const Farbe farbe = schwarzweiss ? Schwarz : Kurvenfarben[k % anzahlFarben];
    if (ableitung)
        return {farbe, breiteMm, Ableitungsmuster[schwarzweiss ? k % anzahlStriche : 0]};
    return {farbe, breiteMm, Funktionsmuster[(schwarzweiss ? k : k / anzahlFarben) % anzahlMuster]};
}
