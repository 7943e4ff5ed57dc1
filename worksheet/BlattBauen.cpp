// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/BlattBauen.h"

#include "evaluator/mathKern.h"
#include "platform/Cp1252Literal.h"
#include "platform/Cp1252Text.h"
#include "plot/ListenZeile.h"
#include "worksheet/Abtastung.h"
#include "worksheet/Achsen.h"
#include "worksheet/Kurvenstile.h"
#include "worksheet/Namen.h"
#include "worksheet/Textkasten.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Room around the section for labels below and left of it, the arrows and
// the axes' names.
constexpr double randMm = 8;
// Wider than randMm, giving the left margin more room than the bottom, right and top margins.
constexpr double randLinksMm = 11;
// Font size in points for every text of the picture; Rahmen stores it in Blatt::schriftPt.
constexpr double schriftPt = 8;
// Colour of circles whose term contains clred; it is used only when the picture is not black and
// white.
constexpr Farbe kreisRot{210, 30, 40};

// halbeKaestchen grid squares either side of the centre, as the window's frame.
Spanne UmMitte(const std::string& laenge, const std::string& mitte, double halbeKaestchen)
{
    // A zero or non-finite length falls back to 1, so the division below never divides by zero.
    // Example: length 2, centre 3 and 8 half-squares give halb = 4 and the span from -1 to 7.
    Extended le = ZahlWert(laenge);
    if (le == 0 || !std::isfinite(le))
        le = 1;
    const Extended m = ZahlWert(mitte);
    const Extended halb = halbeKaestchen / le;
    // A centre that is not finite centres the span on 0.
    if (!std::isfinite(m))
        return {double(-halb), double(halb)};
    return {double(m - halb), double(m + halb)};
}

// The last error of the fields, read as the main window reads them.
std::string Feldfehler(const Feldtexte& f)
{
    std::string fehler;
    for (const std::string* text : {&f.ELEx, &f.ELEy, &f.Ex0, &f.Ey0}) {
        // FehlerText is cleared before each field, so after ZahlWert it holds only that field's
        // own error. A later field's error overwrites an earlier one's.
        FehlerText.clear();
        ZahlWert(*text);
        if (!FehlerText.empty())
            fehler = FehlerText;
    }
    return fehler;
}

// PDF pages are whole points in size, so every format's picture is.
double GanzePunkte(double mm) { return std::ceil(mm / mmJePunkt - 1e-9) * mmJePunkt; }

// The section sits randLinksMm from the left and randMm from the bottom, with randMm above it and
// to its right, and every other Blatt field starts value-initialised. Example: x from -8 to 8 at 1
// cm gives a 160 mm section from 11 to 171 mm, a page width of 179 mm before GanzePunkte rounds it
// up, and the origin at 11 + 8 · 10 = 91 mm.
Blatt Rahmen(Spanne x, Spanne y, const BlattEinstellungen& e)
{
    Blatt b{};
    // Units are given in centimetres, and the picture is measured in millimetres.
    b.mmJeEinheitX = e.einheitXcm * 10;
    b.mmJeEinheitY = e.einheitYcm * 10;
    const double breite = (x.bis - x.von) * b.mmJeEinheitX;
    const double hoehe = (y.bis - y.von) * b.mmJeEinheitY;
    b.ausschnitt = {randLinksMm, randMm, randLinksMm + breite, randMm + hoehe};
    b.breiteMm = GanzePunkte(randLinksMm + breite + randMm);
    b.hoeheMm = GanzePunkte(2 * randMm + hoehe);
    // The paper position of x = 0 and y = 0. It may lie outside the section.
    b.ursprung = {randLinksMm - x.von * b.mmJeEinheitX, randMm - y.von * b.mmJeEinheitY};
    b.papier = !e.transparent;
    b.schriftPt = schriftPt;
    return b;
}

// Reads words 2, 3 and 4 of a circle term as the centre's x, the centre's y and the radius, in the
// function's units.
void KreisSetzen(Blatt& b, const std::string& term, Spanne x, Spanne y, bool schwarzweiss)
{
    const double xm = double(ZahlWert(Wort(term, 2)));
    const double ym = double(ZahlWert(Wort(term, 3)));
    const double r = double(ZahlWert(Wort(term, 4)));
    // A circle whose centre lies outside the section is left out entirely. Because the test is
    // negated, a centre that is NaN is dropped too.
    if (!(xm >= x.von && xm <= x.bis && ym >= y.von && ym <= y.bis))
        return;
    const bool rot = !schwarzweiss && term.find("clred") != std::string::npos;
    // The radius is scaled by the x unit only, and its sign is dropped.
    b.scheiben.push_back({{b.ursprung.x + xm * b.mmJeEinheitX, b.ursprung.y + ym * b.mmJeEinheitY},
                          std::fabs(r) * b.mmJeEinheitX,
                          rot ? kreisRot : Schwarz});
}

} // namespace

Spanne XAusFeldern(const Feldtexte& f) { return UmMitte(f.ELEx, f.Ex0, 8); }
Spanne YAusFeldern(const Feldtexte& f) { return UmMitte(f.ELEy, f.Ey0, 6); }

GebautesBlatt BlattBauen(const std::vector<ZeichenSchritt>& schritte, const Feldtexte& felder,
                         const BlattEinstellungen& e, Feinheit feinheit)
{
    // A section given on the command line takes precedence over the fields.
    const Spanne x = e.x.value_or(XAusFeldern(felder));
    const Spanne y = e.y.value_or(YAusFeldern(felder));
    // Feldfehler runs whatever the section is, so a field error is reported even when the command
    // line sets the section.
    GebautesBlatt ergebnis{Rahmen(x, y, e), Feldfehler(felder)};
    Blatt& b = ergebnis.blatt;
    // Passed to AchsenZeichnen and then to NamenSetzen. NamenSetzen places each name clear of
    // every box in it and adds the box each name takes.
    std::vector<Rechteck> belegt;
    AchsenZeichnen(b, x, y, e, belegt);

    const Abbildung abbildung{b.ursprung, b.mmJeEinheitX, b.mmJeEinheitY, b.ausschnitt.unten,
                              b.ausschnitt.oben};
    std::vector<BenannteKurve> kurven;
    // Functions counted from 0; a derivative comes just before its function.
    int k = 0;
    for (const ZeichenSchritt& schritt : schritte) {
        ZeilenTeile teile = ZeileZerlegen(schritt.Zeile);
        const std::string term = NamenErsetzen(teile.Term);
        // Circles are drawn as discs, not sampled. The derivative of a circle line draws nothing,
        // and circles take no function number, so they shift no colour or name.
        if (term.starts_with("Kreis")) {
            if (!schritt.Ableitung)
                KreisSetzen(b, term, x, y, e.schwarzweiss);
            continue;
        }
        // A derivative takes the current number without advancing it, so it shares the number,
        // colour and name of the function after it. Example: the lines f′, f, g get 0, 0, 1.
        const int nummer = k;
        if (!schritt.Ableitung)
            ++k;
        // The line's own domain is cut to the section. An empty or NaN range skips the line, but
        // only after its number was counted, so later lines keep their numbers.
        const double von = std::max(double(teile.Unten), x.von);
        const double bis = std::min(double(teile.Oben), x.bis);
        if (!(von < bis))
            continue;
        std::string fehler;
        // Each evaluation clears FehlerText first. An error makes that point undefined for the
        // sampler, and fehler keeps the last message.
        const KurvenFunktion f = [&](double t) -> std::optional<double> {
            FehlerText.clear();
            const Extended wert = schritt.Ableitung ? AbleitungsWert(term, t) : TermWert(term, t);
            if (!FehlerText.empty()) {
                fehler = FehlerText;
                return std::nullopt;
            }
            return double(wert);
        };
        Abtastung abtastung = KurveAbtasten(f, abbildung, von, bis, feinheit);
        // Only a line undefined at every sample reports its error, and that error overwrites any
        // field error.
        if (!abtastung.irgendwoDefiniert)
            ergebnis.fehler = fehler;
        const Stift stift =
            Kurvenstift(nummer, schritt.Ableitung, e.schwarzweiss, e.linienbreiteMm);
        // Each piece becomes its own path, marked to be clipped to the section.
        for (const auto& stueck : abtastung.stuecke)
            b.pfade.push_back({stift, {stueck}, true});
        const bool eigener = std::size_t(nummer) < e.eigeneNamen.size();
        // The pieces are moved only after being copied into the paths above. A number past the end
        // of eigeneNamen takes the usual name, and NamenSetzen skips an empty custom name.
        kurven.push_back({eigener ? e.eigeneNamen[std::size_t(nummer)] : UeblicherName(nummer),
                          schritt.Ableitung, stift.farbe, std::move(abtastung.stuecke)});
    }
    if (e.namen)
        for (const std::string& name : NamenSetzen(b, kurven, belegt))
            ergebnis.hinweise.push_back(
                utf8FromCp1252("kein Platz für den Namen „"_cp1252) + name +
                utf8FromCp1252("“ im Ausschnitt; das Bild hat ihn nicht"_cp1252));
    // Leaves no error from the last evaluation in FehlerText for later readers.
    FehlerText.clear();
    return ergebnis;
}
