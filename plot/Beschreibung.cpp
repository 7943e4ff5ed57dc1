// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/Beschreibung.h"

#include "plot/ListenZeile.h"

#include <algorithm>

namespace {

// A circle line is told by the term of its split line starting with "Kreis".
bool IstKreis(const std::string& Zeile) { return ZeileZerlegen(Zeile).Term.starts_with("Kreis"); }

// A derivative is drawn just before its line; on its own it is not yet a line.
bool IstFunktion(const GezeichneteLinie& L) { return !L.Ableitung && !IstKreis(L.Zeile); }

} // namespace

std::string SchaubildBeschreibung(const std::vector<GezeichneteLinie>& Linien)
{
    // Counted before the loop: one term line is named "f", two or more "f1", "f2" in order.
    const auto Funktionen = std::count_if(Linien.begin(), Linien.end(), IstFunktion);
    std::string Text;
    int Nummer = 0;
    for (size_t i = 0; i < Linien.size(); ++i) {
        const GezeichneteLinie& L = Linien[i];
        // A derivative shows only as "und f'(x)" after its function.
        if (L.Ableitung)
            continue;
        // " von " before the first entry, ", " between the others.
        Text += Text.empty() ? " von " : ", ";
        if (!IstFunktion(L)) {
            Text += L.Zeile;
            continue;
        }
        const std::string Name = Funktionen == 1 ? "f" : "f" + std::to_string(++Nummer);
        Text += Name + "(x)=" + L.Zeile;
        // Only a derivative of the same line text directly before counts: {true, "x^2"}, {false,
        // "x^2"} gives "Schaubild von f(x)=x^2 und f'(x)".
        if (i > 0 && Linien[i - 1] == GezeichneteLinie{true, L.Zeile})
            Text += " und " + Name + "'(x)";
    }
    return "Schaubild" + Text;
}
