#include "worksheet/Kurvenstile.h"

#include <iterator>

namespace {

// Patterns of functions; the plain dashes are the derivatives'.
const std::vector<double> Funktionsmuster[] = {
    {}, {4, 1.2, 0.8, 1.2}, {0.8, 1}, {7, 2}, {4, 1, 0.8, 1, 0.8, 1}};
const std::vector<double> Ableitungsmuster = {2.5, 1.5};

constexpr int anzahlFarben = static_cast<int>(std::size(Kurvenfarben));
constexpr int anzahlMuster = static_cast<int>(std::size(Funktionsmuster));

} // namespace

Stift Kurvenstift(int k, bool ableitung, bool schwarzweiss, double breiteMm)
{
    const Farbe farbe = schwarzweiss ? Schwarz : Kurvenfarben[k % anzahlFarben];
    const int muster = (schwarzweiss ? k : k / anzahlFarben) % anzahlMuster;
    return {farbe, breiteMm, ableitung ? Ableitungsmuster : Funktionsmuster[muster]};
}
