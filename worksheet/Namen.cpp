// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/Namen.h"

#include "worksheet/Textkasten.h"

#include <cmath>
#include <iterator>

namespace {

// Gap between the curve point and the name's box, both sideways and up or down.
constexpr double abstandMm = 1;
// Clearance each box keeps from the curves and from the other boxes.
constexpr double luftMm = 0.5;
// Places tried along each piece.
constexpr int versuche = 24;

// True only when the box lies wholly inside the section; touching the section's edge counts as
// inside.
bool Innen(const Rechteck& kasten, const Rechteck& ausschnitt)
{
    return kasten.links >= ausschnitt.links && kasten.rechts <= ausschnitt.rechts &&
        kasten.unten >= ausschnitt.unten && kasten.oben <= ausschnitt.oben;
}

// Whether the segment from p to q passes through the box, grown by luft.
bool Durch(Punkt p, Punkt q, Rechteck r, double luft)
{
    r = {r.links - luft, r.unten - luft, r.rechts + luft, r.oben + luft};
    // The part of the segment inside the box's columns, then its rows.
    double t0 = 0;
    double t1 = 1;
    const double d[2] = {q.x - p.x, q.y - p.y};
    const double a[2] = {p.x, p.y};
    const double lo[2] = {r.links, r.unten};
    const double hi[2] = {r.rechts, r.oben};
    // Each axis narrows t0..t1 to where the segment lies within that axis's slab. A segment
    // parallel to an axis is either wholly inside its slab or misses the box. Example: p (0, 0), q
    // (10, 0) and the box x 4..6, y -1..1 give t from 0.4 to 0.6 along x; along y the segment is
    // parallel and inside, so it passes.
    for (int i = 0; i < 2; ++i) {
        if (d[i] == 0) {
            if (a[i] < lo[i] || a[i] > hi[i])
                return false;
            continue;
        }
        double s0 = (lo[i] - a[i]) / d[i];
        double s1 = (hi[i] - a[i]) / d[i];
        if (s0 > s1)
            std::swap(s0, s1);
        t0 = std::fmax(t0, s0);
        t1 = std::fmin(t1, s1);
    }
    // A non-empty range means part of the segment lies in the grown box; a segment that only
    // touches the box counts.
    return t0 <= t1;
}

// Every segment of every curve is tested, the name's own curve included, so a name also keeps
// clear of its own curve.
bool KurveFrei(const Rechteck& kasten, const std::vector<BenannteKurve>& kurven)
{
    for (const BenannteKurve& k : kurven)
        for (const auto& stueck : k.stuecke)
            for (std::size_t i = 0; i + 1 < stueck.size(); ++i)
                if (Durch(stueck[i], stueck[i + 1], kasten, luftMm))
                    return false;
    return true;
}

bool TexteFrei(const Rechteck& kasten, const std::vector<Rechteck>& belegt)
{
    for (const Rechteck& r : belegt)
        if (Ueberlappen(kasten, r, luftMm))
            return false;
    return true;
}

// The point a share of the way along the piece, measured on paper.
Punkt Entlang(const std::vector<Punkt>& stueck, double anteil)
{
    // Zero-length segments are skipped below. A piece of one point, or a share that rounding
    // pushes past the end, gives the last point.
    double gesamt = 0;
    for (std::size_t i = 0; i + 1 < stueck.size(); ++i)
        gesamt += std::hypot(stueck[i + 1].x - stueck[i].x, stueck[i + 1].y - stueck[i].y);
    double rest = gesamt * anteil;
    for (std::size_t i = 0; i + 1 < stueck.size(); ++i) {
        const double l = std::hypot(stueck[i + 1].x - stueck[i].x, stueck[i + 1].y - stueck[i].y);
        if (rest <= l && l > 0) {
            const double t = rest / l;
            return {stueck[i].x + t * (stueck[i + 1].x - stueck[i].x),
                    stueck[i].y + t * (stueck[i + 1].y - stueck[i].y)};
        }
        rest -= l;
    }
    return stueck.back();
}

// The first place along the curve's pieces, from their right end, where the
// name lies inside the section and clear of other texts; clear of the
// curves too unless second best will do.
bool Setzen(Blatt& b, const BenannteKurve& k, const std::vector<BenannteKurve>& kurven,
            std::vector<Rechteck>& belegt, bool zweitbeste)
{
    const std::string text = k.name + (k.ableitung ? "′" : "");
    for (const auto& stueck : k.stuecke) {
        // The shares run from 23.5/24 down to 0.5/24, so the places nearest the piece's last point
        // are tried first. Each piece is exhausted before the next one is tried.
        for (int v = versuche - 1; v >= 0; --v) {
            const Punkt p = Entlang(stueck, (v + 0.5) / versuche);
            // At each place the name first goes above the point, anchored at its bottom 1 mm up
            // and to the right. Then it goes below, anchored at its top 1 mm down.
            for (const Senkrecht s : {Senkrecht::Unten, Senkrecht::Oben}) {
                const double dy = s == Senkrecht::Unten ? abstandMm : -abstandMm;
                const Beschriftung name{
                    {p.x + abstandMm, p.y + dy}, Waagrecht::Links, s, text, k.farbe};
                const Rechteck kasten = Textkasten(name, b.schriftPt);
                if (!Innen(kasten, b.ausschnitt) || !TexteFrei(kasten, belegt) ||
                    (!zweitbeste && !KurveFrei(kasten, kurven)))
                    continue;
                b.texte.push_back(name);
                // The box joins belegt, so later names keep clear of it.
                belegt.push_back(kasten);
                return true;
            }
        }
    }
    return false;
}

} // namespace

std::string UeblicherName(int k)
{
    // Eleven letters; std::size counts the closing zero, hence the minus one.
    static const char buchstaben[] = "fghkpqrsuvw";
    constexpr int anzahl = static_cast<int>(std::size(buchstaben)) - 1;
    // Example: k = 13 gives letter 13 % 11 = 2, which is h, and suffix 13 / 11 = 1, so h1. k = 10
    // gives w, and k = 11 gives f1.
    std::string name(1, buchstaben[k % anzahl]);
    if (k >= anzahl)
        name += std::to_string(k / anzahl);
    return name;
}

std::vector<std::string> NamenSetzen(Blatt& b, const std::vector<BenannteKurve>& kurven,
                                     std::vector<Rechteck>& belegt)
{
    // Two passes. Every name first tries a place clear of the curves; only then do the names left
    // over take a place across a curve. So a clear place is never taken first by another name's
    // second best.
    std::vector<const BenannteKurve*> ohnePlatz;
    // Curves with an empty name are skipped and are not reported.
    for (const BenannteKurve& k : kurven)
        if (!k.name.empty() && !Setzen(b, k, kurven, belegt, false))
            ohnePlatz.push_back(&k);
    std::vector<std::string> ungesetzt;
    // The pointers into kurven stay valid, as kurven is not changed.
    for (const BenannteKurve* k : ohnePlatz)
        if (!Setzen(b, *k, kurven, belegt, true))
            ungesetzt.push_back(k->name + (k->ableitung ? "′" : ""));
    return ungesetzt;
}
