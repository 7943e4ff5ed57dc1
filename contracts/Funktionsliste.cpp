// SPDX-License-Identifier: GPL-3.0-or-later
#include "contracts/Funktionsliste.h"

#include "evaluator/mathKern.h"
#include "platform/TextLines.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <string_view>

namespace {

// The entries of a list, found by hash: open addressing over their positions,
// without an allocation per entry.
class Eintraege {
public:
    Eintraege(const Liste& L, std::size_t Hoechstens) :
        L_(L), Plaetze_(std::bit_ceil(2 * Hoechstens + 2), Frei)
    {
    }

    bool Enthaelt(std::string_view Zeile) const
    {
        for (std::size_t p = Anfang(Zeile);; p = (p + 1) & (Plaetze_.size() - 1)) {
            if (Plaetze_[p] == Frei)
                return false;
            if (L_[Plaetze_[p]] == Zeile)
                return true;
        }
    }

    // Adds L's entry at position i.
    void Aufnehmen(std::size_t i)
    {
        std::size_t p = Anfang(L_[i]);
        while (Plaetze_[p] != Frei)
            p = (p + 1) & (Plaetze_.size() - 1);
        Plaetze_[p] = i;
    }

private:
    static constexpr std::size_t Frei = SIZE_MAX;

    std::size_t Anfang(std::string_view Zeile) const
    {
        return std::hash<std::string_view>{}(Zeile) & (Plaetze_.size() - 1);
    }

    const Liste& L_;
    std::vector<std::size_t> Plaetze_;
};

} // namespace

Liste ZeilenTeilen(const std::string& Text)
{
    return splitLines(Text, LineEnds::CrLfCrLf, LastLineEnd::Follows);
}

Liste ListeErgaenzt(const Liste& Alt, const std::string& S)
{
    Liste L;
    const std::string T = Getrimmt(S);
    if (!IstLeer(T))
        L = ZeilenTeilen(T);
    // One pass with the entries found by hash keeps the merge linear. An old
    // line that trims to nothing is dropped at once, as the tidying below
    // would drop it.
    Eintraege Vorhanden(L, L.size() + Alt.size());
    for (std::size_t i = 0; i < L.size(); ++i)
        Vorhanden.Aufnehmen(i);
    for (const std::string& Z : Alt) {
        if (Vorhanden.Enthaelt(Z))
            continue;
        std::string Getrimmte = Getrimmt(Z);
        if (Getrimmte.empty())
            continue;
        L.push_back(std::move(Getrimmte));
        Vorhanden.Aufnehmen(L.size() - 1);
    }
    std::erase_if(L, [](const std::string& Zeile) { return IstLeer(Zeile); });
    return L;
}

Liste OhneLeereZeilen(const Liste& Zeilen)
{
    Liste Ergebnis;
    for (const std::string& Zeile : Zeilen) {
        if (!IstLeer(Zeile))
            Ergebnis.push_back(Zeile);
    }
    return Ergebnis;
}
