// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/Achsen.h"

#include "worksheet/Textkasten.h"
#include "worksheet/Zahlen.h"

#include <cmath>
#include <numbers>
#include <numeric>

namespace {

// Grid lines are drawn light and thin, the axes twice as thick and black.
constexpr Farbe gitterFarbe{190, 190, 190};
constexpr double gitterBreiteMm = 0.15;
constexpr double achsenBreiteMm = 0.3;
constexpr double strichLaengeMm = 1;
constexpr double pfeilLaengeMm = 2.6;
constexpr double pfeilHalbeBreiteMm = 1;
// Between a label and its axis, and between any two labels.
constexpr double abstandMm = 1.2;
// The margin passed to Ueberlappen whenever two label boxes, or a label and an occupied box, are
// tested against each other.
constexpr double luftMm = 0.8;
// With squared paper, grid lines lie every 5 mm from the origin, whatever the ticks are.
constexpr double karoMm = 5;
constexpr double pi = std::numbers::pi;

// Where the axis of the other coordinate lies: at 0 inside the section,
// otherwise along the nearer edge.
double AchsenLage(Spanne s)
{
    // Example: the span [2, 7] gives 2, [-5, -1] gives -1, and [-3, 4] gives 0.
    if (s.von > 0)
        return s.von;
    if (s.bis < 0)
        return s.bis;
    return 0;
}

// The multiples of schritt inside the span, as whole numbers of steps.
std::vector<long long> Vielfache(Spanne s, double schritt)
{
    std::vector<long long> k;
    // A little slack, so that an edge on a tick is one.
    const double rest = schritt * 1e-9;
    // Starts at the smallest i with i·schritt at or above von. Example: [-1.3, 2] with schritt 0.5
    // gives ceil(-2.6) = -2, so k runs -2 … 4, and 4·0.5 = 2 is kept through the slack.
    for (long long i = static_cast<long long>(std::ceil((s.von - rest) / schritt));
         i * schritt <= s.bis + rest; ++i)
        k.push_back(i);
    return k;
}

// Positions every abstand millimetres from null, inside [von, bis].
std::vector<double> Linien(double null, double abstand, double von, double bis)
{
    std::vector<double> lagen;
    const double rest = abstand * 1e-9;
    // Counted from null rather than from von, so the lines stay aligned with the origin and one
    // passes through it.
    for (long long i = static_cast<long long>(std::ceil((von - null - rest) / abstand));
         null + i * abstand <= bis + rest; ++i)
        lagen.push_back(null + i * abstand);
    return lagen;
}

// The grid covers the whole section, not only the part between the outermost ticks; each line is
// its own two-point stroke in a single path.
void GitterZeichnen(Blatt& b, Teilung tx, Teilung ty, Spanne x, Spanne y, bool karo)
{
    const Rechteck& r = b.ausschnitt;
    std::vector<double> senkrechte;
    std::vector<double> waagrechte;
    if (karo) {
        senkrechte = Linien(b.ursprung.x, karoMm, r.links, r.rechts);
        waagrechte = Linien(b.ursprung.y, karoMm, r.unten, r.oben);
    } else {
        for (long long i : Vielfache(x, tx.schritt))
            senkrechte.push_back(b.ursprung.x + double(i) * tx.schritt * b.mmJeEinheitX);
        for (long long j : Vielfache(y, ty.schritt))
            waagrechte.push_back(b.ursprung.y + double(j) * ty.schritt * b.mmJeEinheitY);
    }
    Pfad gitter{{gitterFarbe, gitterBreiteMm, {}}, {}, false};
    for (double s : senkrechte)
        gitter.zuege.push_back({{s, r.unten}, {s, r.oben}});
    for (double w : waagrechte)
        gitter.zuege.push_back({{r.links, w}, {r.rechts, w}});
    b.pfade.push_back(std::move(gitter));
}

// k pi / nenner in lowest terms, as "3π/2" and "\frac{3\pi}{2}".
Beschriftung PiBruch(Punkt ort, Waagrecht w, Senkrecht s, long long k, int nenner)
{
    // Zero is written plainly, without π.
    if (k == 0)
        return {ort, w, s, "0"};
    // std::gcd works on absolute values. Example: k = -6 with nenner 4 gives teiler 2, p 3 and q
    // 2, so "−3π/2" and "-\frac{3\pi}{2}"; k = 1 with nenner 2 drops the 1 and gives "π/2".
    const long long teiler = std::gcd(k, static_cast<long long>(nenner));
    const long long p = std::llabs(k / teiler);
    const long long q = nenner / teiler;
    const std::string zaehler = p == 1 ? "" : std::to_string(p);
    // The shown text uses a typographic minus, the TeX text a plain hyphen.
    const std::string minus = k < 0 ? "−" : "";
    const std::string texMinus = k < 0 ? "-" : "";
    if (q == 1)
        return {ort, w, s, minus + zaehler + "π", Schwarz, texMinus + zaehler + "\\pi"};
    return {ort,     w,
            s,       minus + zaehler + "π/" + std::to_string(q),
            Schwarz, texMinus + "\\frac{" + zaehler + "\\pi}{" + std::to_string(q) + "}"};
}

Beschriftung Zahl(Punkt ort, Waagrecht w, Senkrecht s, long long k, Teilung t)
{
    if (t.piNenner > 0)
        return PiBruch(ort, w, s, k, t.piNenner);
    // The value is rounded to a whole number of the last decimal, so floating error in k·schritt
    // cannot show. Example: k 3, schritt 0.2 and 1 decimal give n = 6, handed to Betrag with 1
    // decimal and the sign in front.
    const long long n = std::llround(double(k) * t.schritt * std::pow(10.0, t.dezimalen));
    return {ort, w, s, (n < 0 ? "−" : "") + Betrag(n, t.dezimalen)};
}

// Every s-th label (s counted from 0), with the smallest s that keeps them
// apart from each other.
std::vector<Beschriftung> JedeSte(const std::vector<Beschriftung>& alle,
                                  const std::vector<long long>& k, double schriftPt)
{
    // Ends at the latest once s exceeds every nonzero |k|, when at most the label at 0 is chosen.
    // A pair that overlaps stops the inner loop, and the next s is tried.
    for (long long s = 1;; ++s) {
        std::vector<Beschriftung> gewaehlt;
        bool frei = true;
        for (std::size_t i = 0; i < alle.size() && frei; ++i) {
            // Chosen by the tick's multiple, not its index, so 0 stays and the spacing is
            // symmetric about it: s = 2 keeps …, -2, 0, 2, ….
            if (k[i] % s != 0)
                continue;
            const Rechteck kasten = Textkasten(alle[i], schriftPt);
            for (const Beschriftung& g : gewaehlt)
                frei = frei && !Ueberlappen(kasten, Textkasten(g, schriftPt), luftMm);
            gewaehlt.push_back(alle[i]);
        }
        if (frei)
            return gewaehlt;
    }
}

// Greedy in the given order: a label touching any occupied box is dropped, and each one placed
// becomes occupied for all later labels and later calls.
void Setzen(Blatt& b, const std::vector<Beschriftung>& texte, std::vector<Rechteck>& belegt)
{
    for (const Beschriftung& t : texte) {
        const Rechteck kasten = Textkasten(t, b.schriftPt);
        bool frei = true;
        for (const Rechteck& r : belegt)
            frei = frei && !Ueberlappen(kasten, r, luftMm);
        if (!frei)
            continue;
        b.texte.push_back(t);
        belegt.push_back(kasten);
    }
}

} // namespace

// Starts at the power of ten just below 8 mm in units. Example: 10 mm per unit gives floor(log10
// 0.8) = -1; 0.1, 0.2 and 0.5 give 1, 2 and 5 mm, then 1 gives 10 mm, so step 1 with 0 decimals.
// At 3 mm per unit the result is 5.
Teilung TeilungFuer(double mmJeEinheit)
{
    constexpr double mindestensMm = 8;
    int zehnerPotenz = static_cast<int>(std::floor(std::log10(mindestensMm / mmJeEinheit)));
    for (;; ++zehnerPotenz)
        for (const double faktor : {1.0, 2.0, 5.0}) {
            const double schritt = faktor * std::pow(10.0, zehnerPotenz);
            if (schritt * mmJeEinheit >= mindestensMm)
                return {schritt, zehnerPotenz < 0 ? -zehnerPotenz : 0};
        }
}

void AchsenZeichnen(Blatt& b, Spanne x, Spanne y, const BlattEinstellungen& e,
                    std::vector<Rechteck>& belegt)
{
    // In π mode the x step is π/piTeilung with fraction labels; the y axis always gets decimal
    // ticks.
    const Teilung tx =
        e.piTeilung > 0 ? Teilung{pi / e.piTeilung, 0, e.piTeilung} : TeilungFuer(b.mmJeEinheitX);
    const Teilung ty = TeilungFuer(b.mmJeEinheitY);
    if (!e.ohneGitter)
        GitterZeichnen(b, tx, ty, x, y, e.karo);

    const Rechteck& r = b.ausschnitt;
    // The x axis runs at the height of y = achseY, the y axis at x = achseX.
    const double hoehe = b.ursprung.y + AchsenLage(y) * b.mmJeEinheitY;
    const double spalte = b.ursprung.x + AchsenLage(x) * b.mmJeEinheitX;
    // The shafts end half an arrow length before the tips, so the line's end lies under the filled
    // head.
    const double rechts = r.rechts + pfeilUeberstandMm;
    const double oben = r.oben + pfeilUeberstandMm;
    const double schaftRechts = rechts - pfeilLaengeMm / 2;
    const double schaftOben = oben - pfeilLaengeMm / 2;

    Pfad achsen{{Schwarz, achsenBreiteMm, {}}, {}, false};
    achsen.zuege.push_back({{r.links, hoehe}, {schaftRechts, hoehe}});
    achsen.zuege.push_back({{spalte, r.unten}, {spalte, schaftOben}});
    std::vector<long long> kx = Vielfache(x, tx.schritt);
    std::vector<long long> ky = Vielfache(y, ty.schritt);
    // Every multiple gets a tick, even where its label is thinned out or dropped later.
    for (long long i : kx) {
        const double s = b.ursprung.x + double(i) * tx.schritt * b.mmJeEinheitX;
        achsen.zuege.push_back({{s, hoehe - strichLaengeMm / 2}, {s, hoehe + strichLaengeMm / 2}});
    }
    for (long long j : ky) {
        const double w = b.ursprung.y + double(j) * ty.schritt * b.mmJeEinheitY;
        achsen.zuege.push_back(
            {{spalte - strichLaengeMm / 2, w}, {spalte + strichLaengeMm / 2, w}});
    }
    b.pfade.push_back(std::move(achsen));

    const double h = pfeilHalbeBreiteMm;
    // Each head is a triangle with its tip at the end of its axis, pfeilLaengeMm long and 2h wide
    // at its base.
    b.flaechen.push_back({Schwarz,
                          {{rechts, hoehe},
                           {rechts - pfeilLaengeMm, hoehe + h},
                           {rechts - pfeilLaengeMm, hoehe - h}}});
    b.flaechen.push_back(
        {Schwarz,
         {{spalte, oben}, {spalte - h, oben - pfeilLaengeMm}, {spalte + h, oben - pfeilLaengeMm}}});

    // What labels keep clear of: the axes and the arrowheads.
    const double halb = achsenBreiteMm / 2;
    belegt.push_back({r.links, hoehe - halb, rechts, hoehe + halb});
    belegt.push_back({spalte - halb, r.unten, spalte + halb, oben});
    belegt.push_back({rechts - pfeilLaengeMm, hoehe - h, rechts, hoehe + h});
    belegt.push_back({spalte - h, oben - pfeilLaengeMm, spalte + h, oben});

    // The names beside the arrowheads, as far from them as labels from an axis.
    Setzen(b,
           {{{rechts, hoehe + h + abstandMm}, Waagrecht::Rechts, Senkrecht::Unten, "x"},
            {{spalte - h - abstandMm, oben}, Waagrecht::Rechts, Senkrecht::Oben, "y"}},
           belegt);

    // Each x label is centred on its tick, abstandMm below the axis; each y label is anchored
    // abstandMm left of the axis, level with its tick.
    std::vector<Beschriftung> xZahlen;
    for (long long i : kx)
        xZahlen.push_back(
            Zahl({b.ursprung.x + double(i) * tx.schritt * b.mmJeEinheitX, hoehe - abstandMm},
                 Waagrecht::Mitte, Senkrecht::Oben, i, tx));
    std::vector<Beschriftung> yZahlen;
    for (long long j : ky)
        yZahlen.push_back(
            Zahl({spalte - abstandMm, b.ursprung.y + double(j) * ty.schritt * b.mmJeEinheitY},
                 Waagrecht::Rechts, Senkrecht::Mitte, j, ty));
    // JedeSte spaces the labels only among themselves; Setzen then drops those that hit an axis,
    // an arrow, a name or an earlier label. Because x goes first, an x label near the crossing
    // wins over a y label at the same place.
    Setzen(b, JedeSte(xZahlen, kx, b.schriftPt), belegt);
    Setzen(b, JedeSte(yZahlen, ky, b.schriftPt), belegt);
}
