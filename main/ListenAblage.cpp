#include "main/ListenAblage.h"

#include "contracts/Funktionsliste.h"
#include "evaluator/mathKern.h"

#include <algorithm>
#include <unordered_set>

namespace {

// Whether a line of Neu is new to Alt, leaving aside blanks around the lines
// (a merge trims the lines it keeps).
bool bringtNeueZeile(const Liste& Alt, const Liste& Neu)
{
    std::unordered_set<std::string> bekannt;
    for (const std::string& Zeile : Alt)
        bekannt.insert(Getrimmt(Zeile));
    return std::any_of(Neu.begin(), Neu.end(), [&](const std::string& Zeile) {
        return !bekannt.contains(Getrimmt(Zeile));
    });
}

} // namespace

ListenAblage::ListenAblage(const ListenOrte& Orte, const std::string& Sicherungsordner) :
    speicher_(Orte), sicherungen_(Sicherungsordner)
{
}

Liste ListenAblage::Laden()
{
    gesichert_ = aktuell_ = speicher_.Laden();
    gesichertVomBenutzer_ = aktuellVomBenutzer_ = true;
    ersetzt_ = false;
    return aktuell_;
}

void ListenAblage::Geaendert(const Liste& Zeilen, ListenAenderung Art)
{
    if (Art != ListenAenderung::Ergaenzt) {
        ersetzt_ = true;
        aktuellVomBenutzer_ = Art == ListenAenderung::VomBenutzer;
    } else if (bringtNeueZeile(aktuell_, Zeilen)) {
        // A term the user drew joined the list.
        aktuellVomBenutzer_ = true;
    }
    aktuell_ = Zeilen;
}

void ListenAblage::Sichern(const std::tm& Ortszeit)
{
    if (ersetzt_ && gesichertVomBenutzer_ && !OhneLeereZeilen(gesichert_).empty() &&
        gesichert_ != aktuell_)
        sicherungen_.Behalten(gesichert_, Ortszeit);
    ersetzt_ = false;
    speicher_.Speichern(aktuell_);
    gesichert_ = aktuell_;
    gesichertVomBenutzer_ = aktuellVomBenutzer_;
}
