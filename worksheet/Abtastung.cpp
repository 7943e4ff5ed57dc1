// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/Abtastung.h"

#include <algorithm>
#include <cmath>

namespace {

// The first grid of samples, refined where the curve bends.
constexpr double startSchrittMm = 0.5;
// Narrower than this a rise that is still there is a jump.
constexpr double kleinsteBreiteMm = 1e-7;
// Where the curve turns undefined or leaves for far away, found this closely.
constexpr double randGenauigkeitMm = 1e-6;

struct Probe {
    double x;
    Punkt p;
    bool gueltig; // defined and not far beyond the section
};

class Abtaster {
public:
    Abtaster(const KurvenFunktion& f, const Abbildung& a, double toleranzMm) :
        f_(f), a_(a), toleranz_(toleranzMm),
        // Far away is a section's height beyond its edge, at least 1 cm.
        weit_(std::max(a.obenMm - a.untenMm, 10.0))
    {
    }

    Abtastung ergebnis(double von, double bis)
    {
        const double breiteMm = (bis - von) * a_.mmJeEinheitX;
        const long n = std::max(1L, static_cast<long>(std::ceil(breiteMm / startSchrittMm)));
        Probe vorige = probe(von);
        if (vorige.gueltig)
            neuesStueck(vorige);
        for (long i = 1; i <= n; ++i) {
            // The last sample is bis itself.
            const double x = i == n ? bis : von + (bis - von) * double(i) / double(n);
            const Probe jetzt = probe(x);
            strecke(vorige, jetzt);
            vorige = jetzt;
        }
        abschliessen();
        return std::move(ergebnis_);
    }

private:
    const KurvenFunktion& f_;
    const Abbildung& a_;
    double toleranz_;
    double weit_;
    Abtastung ergebnis_;
    std::vector<Punkt> stueck_;

    Probe probe(double x)
    {
        const std::optional<double> y = f_(x);
        if (!y || !std::isfinite(*y))
            return {x, {}, false};
        ergebnis_.irgendwoDefiniert = true;
        const Punkt p = a_.aufBlatt(x, *y);
        const bool nah = p.y >= a_.untenMm - weit_ && p.y <= a_.obenMm + weit_;
        return {x, p, nah};
    }

    void neuesStueck(const Probe& anfang)
    {
        abschliessen();
        stueck_.push_back(anfang.p);
    }

    void abschliessen()
    {
        if (stueck_.size() >= 2)
            ergebnis_.stuecke.push_back(std::move(stueck_));
        stueck_.clear();
    }

    // The valid sample next to the border between a valid and an invalid one.
    Probe grenze(Probe gut, Probe schlecht)
    {
        while (std::fabs(schlecht.x - gut.x) * a_.mmJeEinheitX > randGenauigkeitMm) {
            const Probe mitte = probe((gut.x + schlecht.x) / 2);
            (mitte.gueltig ? gut : schlecht) = mitte;
        }
        return gut;
    }

    void strecke(const Probe& a, const Probe& b)
    {
        if (a.gueltig && b.gueltig) {
            verfeinern(a, b);
        } else if (a.gueltig) {
            verfeinern(a, grenze(a, b));
            abschliessen();
        } else if (b.gueltig) {
            const Probe anfang = grenze(b, a);
            neuesStueck(anfang);
            verfeinern(anfang, b);
        }
    }

    // Points after a up to b into the piece, split where the curve jumps or
    // is undefined in between.
    void verfeinern(const Probe& a, const Probe& b)
    {
        const Probe m = probe((a.x + b.x) / 2);
        if (!m.gueltig) {
            strecke(a, m);
            strecke(m, b);
            return;
        }
        const double dx = b.p.x - a.p.x;
        const double dy = b.p.y - a.p.y;
        const double laenge = std::hypot(dx, dy);
        // How far the middle lies off the chord, straight down and at right angles.
        const double senkrecht = std::fabs(m.p.y - (a.p.y + b.p.y) / 2);
        const double quer =
            laenge == 0 ? 0 : std::fabs(dx * (m.p.y - a.p.y) - dy * (m.p.x - a.p.x)) / laenge;
        // A steep stretch may lie close at right angles only while it is short:
        // a jump stays as long as it is high.
        if (senkrecht <= toleranz_ || (quer <= toleranz_ && laenge <= 4 * toleranz_)) {
            stueck_.push_back(b.p);
            return;
        }
        if (dx < kleinsteBreiteMm) {
            neuesStueck(b);
            return;
        }
        verfeinern(a, m);
        verfeinern(m, b);
    }
};

} // namespace

Abtastung KurveAbtasten(const KurvenFunktion& f, const Abbildung& a, double von, double bis,
                        double toleranzMm)
{
    return Abtaster(f, a, toleranzMm).ergebnis(von, bis);
}
