// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/Abtastung.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The first grid of samples, refined where the curve bends.
constexpr double startSchrittMm = 0.5;
// Narrower than this a rise that is still there is a jump.
constexpr double kleinsteBreiteMm = 1e-7;
// Where the curve turns undefined or leaves for far away, found this closely.
constexpr double randGenauigkeitMm = 1e-6;
// Samples across a column where the curve swings, for its band.
constexpr int bandProben = 12;
// Evaluations a step of the first grid may spend, with what earlier steps
// left over: enough for a band in every column, and a bound for any term.
constexpr long aufwandJeSchritt = 600;
// Beyond 50 m of paper a wider curve is sampled more coarsely.
constexpr long meisteSchritte = 100000;

struct Probe {
    double x;
    Punkt p;
    bool gueltig; // defined and not far beyond the section
};

// Whether m lies strictly between a and b: not so once they are neighbouring
// doubles.
bool Dazwischen(double a, double m, double b) { return (a < m && m < b) || (b < m && m < a); }

// Where a piece swings up and down within a column, the column keeps its
// lowest and highest point, in their order: the same band to the eye. The
// piece's first and last column keep its ends too.
std::vector<Punkt> Verduennt(const std::vector<Punkt>& stueck, double linksMm, double spalteMm)
{
    std::vector<Punkt> aus;
    std::size_t i = 0;
    while (i < stueck.size()) {
        const double spalte = std::floor((stueck[i].x - linksMm) / spalteMm);
        std::size_t j = i + 1;
        while (j < stueck.size() && std::floor((stueck[j].x - linksMm) / spalteMm) == spalte)
            ++j;
        bool steigt = true;
        bool faellt = true;
        for (std::size_t k = i + 1; k < j; ++k) {
            steigt = steigt && stueck[k].y >= stueck[k - 1].y;
            faellt = faellt && stueck[k].y <= stueck[k - 1].y;
        }
        const bool erste = i == 0;
        const bool letzte = j == stueck.size();
        if (j - i <= 2 + std::size_t(erste) + std::size_t(letzte) || steigt || faellt) {
            aus.insert(aus.end(), stueck.begin() + long(i), stueck.begin() + long(j));
        } else {
            const auto [tief, hoch] =
                std::minmax_element(stueck.begin() + long(i), stueck.begin() + long(j),
                                    [](const Punkt& a, const Punkt& b) { return a.y < b.y; });
            if (erste)
                aus.push_back(stueck[i]);
            aus.push_back(tief < hoch ? *tief : *hoch);
            aus.push_back(tief < hoch ? *hoch : *tief);
            if (letzte)
                aus.push_back(stueck[j - 1]);
        }
        i = j;
    }
    return aus;
}

class Abtaster {
public:
    Abtaster(const KurvenFunktion& f, const Abbildung& a, Feinheit feinheit) :
        f_(f), a_(a), toleranz_(feinheit.toleranzMm), spalte_(feinheit.spalteMm),
        // Far away is a section's height beyond its edge, at least 1 cm.
        weit_(std::max(a.obenMm - a.untenMm, 10.0))
    {
    }

    Abtastung ergebnis(double von, double bis)
    {
        links_ = a_.AufBlatt(von, 0).x;
        const double breiteMm = (bis - von) * a_.mmJeEinheitX;
        const long n = breiteMm < double(meisteSchritte) * startSchrittMm
            ? std::max(1L, static_cast<long>(std::ceil(breiteMm / startSchrittMm)))
            : meisteSchritte;
        Probe vorige = probe(von);
        if (vorige.gueltig)
            neuesStueck(vorige);
        for (long i = 1; i <= n; ++i) {
            rest_ += aufwandJeSchritt;
            // The last sample is bis itself.
            const double x = i == n ? bis : von + (bis - von) * double(i) / double(n);
            const Probe jetzt = probe(x);
            aufgaben_.push_back({Art::Strecke, vorige, jetzt});
            abarbeiten();
            vorige = jetzt;
        }
        abschliessen();
        return std::move(ergebnis_);
    }

private:
    // What is still to do between two samples, done left to right.
    enum class Art { Strecke, Verfeinern, Abschliessen };
    struct Aufgabe {
        Art art;
        Probe a;
        Probe b;
    };

    const KurvenFunktion& f_;
    const Abbildung& a_;
    double toleranz_;
    double spalte_;
    double weit_;
    double links_ = 0;
    // Evaluations still allowed.
    long rest_ = 0;
    Abtastung ergebnis_;
    std::vector<Punkt> stueck_;
    // The last task on top: pushed right to left.
    std::vector<Aufgabe> aufgaben_;

    Probe probe(double x)
    {
        --rest_;
        const std::optional<double> y = f_(x);
        if (!y || !std::isfinite(*y))
            return {x, {}, false};
        ergebnis_.irgendwoDefiniert = true;
        const Punkt p = a_.AufBlatt(x, *y);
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
            ergebnis_.stuecke.push_back(Verduennt(stueck_, links_, spalte_));
        stueck_.clear();
    }

    void abarbeiten()
    {
        while (!aufgaben_.empty()) {
            const Aufgabe t = aufgaben_.back();
            aufgaben_.pop_back();
            switch (t.art) {
            case Art::Strecke: strecke(t.a, t.b); break;
            case Art::Verfeinern: verfeinern(t.a, t.b); break;
            case Art::Abschliessen: abschliessen(); break;
            }
        }
    }

    // The valid sample next to the border between a valid and an invalid one.
    Probe grenze(Probe gut, Probe schlecht)
    {
        while (rest_ > 0 && std::fabs(schlecht.x - gut.x) * a_.mmJeEinheitX > randGenauigkeitMm) {
            const double x = (gut.x + schlecht.x) / 2;
            if (!Dazwischen(gut.x, x, schlecht.x))
                break;
            const Probe mitte = probe(x);
            (mitte.gueltig ? gut : schlecht) = mitte;
        }
        return gut;
    }

    void strecke(const Probe& a, const Probe& b)
    {
        if (a.gueltig && b.gueltig) {
            verfeinern(a, b);
        } else if (a.gueltig) {
            aufgaben_.push_back({Art::Abschliessen, a, b});
            aufgaben_.push_back({Art::Verfeinern, a, grenze(a, b)});
        } else if (b.gueltig) {
            const Probe anfang = grenze(b, a);
            neuesStueck(anfang);
            aufgaben_.push_back({Art::Verfeinern, anfang, b});
        }
    }

    bool flach(const Probe& a, const Probe& m, const Probe& b) const
    {
        const double dx = b.p.x - a.p.x;
        const double dy = b.p.y - a.p.y;
        const double laenge = std::hypot(dx, dy);
        // How far the middle lies off the chord, straight down and at right angles.
        const double senkrecht = std::fabs(m.p.y - (a.p.y + b.p.y) / 2);
        const double quer =
            laenge == 0 ? 0 : std::fabs(dx * (m.p.y - a.p.y) - dy * (m.p.x - a.p.x)) / laenge;
        // A steep stretch may lie close at right angles only while it is short:
        // a jump stays as long as it is high.
        return senkrecht <= toleranz_ || (quer <= toleranz_ && laenge <= 4 * toleranz_);
    }

    // Points after a up to b into the piece, split where the curve jumps or
    // is undefined in between.
    void verfeinern(const Probe& a, const Probe& b)
    {
        const double xm = (a.x + b.x) / 2;
        // Out of evaluations, or no double between: the straight line.
        if (rest_ <= 0 || !Dazwischen(a.x, xm, b.x)) {
            stueck_.push_back(b.p);
            return;
        }
        const Probe m = probe(xm);
        if (!m.gueltig) {
            aufgaben_.push_back({Art::Strecke, m, b});
            aufgaben_.push_back({Art::Strecke, a, m});
            return;
        }
        if (flach(a, m, b)) {
            stueck_.push_back(b.p);
            return;
        }
        const double dx = b.p.x - a.p.x;
        if (dx < kleinsteBreiteMm) {
            neuesStueck(b);
            return;
        }
        if (dx <= spalte_ && schwingt(a, m, b))
            return;
        aufgaben_.push_back({Art::Verfeinern, m, b});
        aufgaben_.push_back({Art::Verfeinern, a, m});
    }

    // Within a column: a curve that turns up and down there goes into the
    // piece as the band it fills, a stroke from its lowest to its highest
    // value, and true; a rising or falling one (steep, or a jump) is left
    // to refining, and false.
    bool schwingt(const Probe& a, const Probe& m, const Probe& b)
    {
        std::vector<Probe> proben{a, probe(a.x + (b.x - a.x) / 4), m,
                                  probe(a.x + (b.x - a.x) * 3 / 4), b};
        if (Gleichlaufend(proben))
            return false;
        for (int k = 1; k < bandProben; ++k)
            proben.push_back(probe(a.x + (b.x - a.x) * k / bandProben));
        const Probe* tief = &a;
        const Probe* hoch = &a;
        for (const Probe& p : proben) {
            if (p.gueltig && p.p.y < tief->p.y)
                tief = &p;
            if (p.gueltig && p.p.y > hoch->p.y)
                hoch = &p;
        }
        // From a to the nearer extreme first.
        const bool tiefZuerst = std::fabs(a.p.y - tief->p.y) < std::fabs(a.p.y - hoch->p.y);
        stueck_.push_back({m.p.x, (tiefZuerst ? tief : hoch)->p.y});
        stueck_.push_back({m.p.x, (tiefZuerst ? hoch : tief)->p.y});
        stueck_.push_back(b.p);
        return true;
    }

    // Whether the valid samples, in order, only rise or only fall.
    static bool Gleichlaufend(const std::vector<Probe>& proben)
    {
        bool steigt = true;
        bool faellt = true;
        const Probe* vorige = nullptr;
        for (const Probe& p : proben) {
            if (!p.gueltig)
                continue;
            if (vorige) {
                steigt = steigt && p.p.y >= vorige->p.y;
                faellt = faellt && p.p.y <= vorige->p.y;
            }
            vorige = &p;
        }
        return steigt || faellt;
    }
};

} // namespace

Abtastung KurveAbtasten(const KurvenFunktion& f, const Abbildung& a, double von, double bis,
                        Feinheit feinheit)
{
    return Abtaster(f, a, feinheit).ergebnis(von, bis);
}
