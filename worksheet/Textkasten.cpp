// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/Textkasten.h"

namespace {

// Widths in units of the font size, a little above DejaVu Sans's: per
// character of the UTF-8 text, its continuation bytes not counted.
double Breite(const Beschriftung& t)
{
    double em = 0;
    for (std::size_t i = 0; i < t.text.size(); ++i) {
        const auto c = static_cast<unsigned char>(t.text[i]);
        if ((c & 0xC0) == 0x80)
            continue;
        if (t.text.compare(i, 3, "−") == 0)
            em += 0.86;
        else if (t.text.compare(i, 3, "′") == 0 || c == ',' || c == '.')
            em += 0.35;
        else if (c >= 0xE0)
            em += 0.9; // wide signs of other scripts
        else
            em += 0.66;
    }
    return em;
}

} // namespace

Rechteck Textkasten(const Beschriftung& t, double schriftPt)
{
    const double em = schriftPt * mmJePunkt;
    const double breite = Breite(t) * em;
    const double hoehe = versalhoehe * em;
    double links = t.ort.x;
    if (t.waagrecht == Waagrecht::Mitte)
        links -= breite / 2;
    else if (t.waagrecht == Waagrecht::Rechts)
        links -= breite;
    double unten = t.ort.y;
    if (t.senkrecht == Senkrecht::Mitte)
        unten -= hoehe / 2;
    else if (t.senkrecht == Senkrecht::Oben)
        unten -= hoehe;
    return {links, unten, links + breite, unten + hoehe};
}

double Grundlinie(const Beschriftung& t, double schriftPt)
{
    return Textkasten(t, schriftPt).unten;
}

Rechteck Rand(const Beschriftung& t, double schriftPt)
{
    constexpr double luftMm = 0.3;
    // Descenders reach about a quarter of the font size below the baseline.
    const double unterlaenge = 0.25 * schriftPt * mmJePunkt;
    const Rechteck k = Textkasten(t, schriftPt);
    return {k.links - luftMm, k.unten - unterlaenge - luftMm, k.rechts + luftMm, k.oben + luftMm};
}

bool Ueberlappen(const Rechteck& a, const Rechteck& b, double abstandMm)
{
    return a.links < b.rechts + abstandMm && b.links < a.rechts + abstandMm &&
        a.unten < b.oben + abstandMm && b.unten < a.oben + abstandMm;
}
