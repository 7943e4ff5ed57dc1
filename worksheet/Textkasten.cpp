// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/Textkasten.h"

namespace {

// Widths in units of the font size, a little above DejaVu Sans's.
double Breite(const Beschriftung& t)
{
    double em = 0;
    for (const char c : t.text)
        em += c == ',' || c == '.' ? 0.35 : 0.66;
    if (t.minus)
        em += 0.86;
    if (t.strich)
        em += 0.35;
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

bool Ueberlappen(const Rechteck& a, const Rechteck& b, double abstandMm)
{
    return a.links < b.rechts + abstandMm && b.links < a.rechts + abstandMm &&
        a.unten < b.oben + abstandMm && b.unten < a.oben + abstandMm;
}
