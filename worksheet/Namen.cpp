// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/Namen.h"

#include "worksheet/Textkasten.h"

#include <iterator>

namespace {

constexpr double abstandMm = 1;
constexpr double luftMm = 0.5;
// Places tried along each piece.
constexpr int versuche = 24;

bool Innen(const Rechteck& kasten, const Rechteck& ausschnitt)
{
    return kasten.links >= ausschnitt.links && kasten.rechts <= ausschnitt.rechts &&
        kasten.unten >= ausschnitt.unten && kasten.oben <= ausschnitt.oben;
}

bool Frei(const Rechteck& kasten, const std::vector<Rechteck>& belegt,
          const std::vector<BenannteKurve>& kurven)
{
    for (const Rechteck& r : belegt)
        if (Ueberlappen(kasten, r, luftMm))
            return false;
    for (const BenannteKurve& k : kurven)
        for (const auto& stueck : k.stuecke)
            for (const Punkt& p : stueck)
                if (Ueberlappen(kasten, {p.x, p.y, p.x, p.y}, luftMm))
                    return false;
    return true;
}

} // namespace

std::string UeblicherName(int k)
{
    static const char buchstaben[] = "fghkpqrsuvw";
    constexpr int anzahl = static_cast<int>(std::size(buchstaben)) - 1;
    std::string name(1, buchstaben[k % anzahl]);
    if (k >= anzahl)
        name += std::to_string(k / anzahl);
    return name;
}

void NamenSetzen(Blatt& b, const std::vector<BenannteKurve>& kurven, std::vector<Rechteck>& belegt)
{
    for (const BenannteKurve& k : kurven) {
        bool gesetzt = false;
        for (const auto& stueck : k.stuecke) {
            for (int v = versuche - 1; v >= 0 && !gesetzt; --v) {
                const Punkt p = stueck[stueck.size() * std::size_t(v) / versuche];
                for (const Senkrecht s : {Senkrecht::Unten, Senkrecht::Oben}) {
                    const double dy = s == Senkrecht::Unten ? abstandMm : -abstandMm;
                    const Beschriftung name{{p.x + abstandMm, p.y + dy},
                                            Waagrecht::Links,
                                            s,
                                            k.name,
                                            false,
                                            k.ableitung,
                                            k.farbe};
                    const Rechteck kasten = Textkasten(name, b.schriftPt);
                    if (!Innen(kasten, b.ausschnitt) || !Frei(kasten, belegt, kurven))
                        continue;
                    b.texte.push_back(name);
                    belegt.push_back(kasten);
                    gesetzt = true;
                    break;
                }
            }
            if (gesetzt)
                break;
        }
    }
}
