// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/ListenAblage.h"

#include "contracts/Funktionsliste.h"
#include "evaluator/mathKern.h"
#include "platform/Cp1252Literal.h"
#include "platform/PlatformError.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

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
    return aktuell_;
}

void ListenAblage::Geaendert(const Liste& Zeilen, ListenAenderung Art, const std::tm& Ortszeit)
{
    if (Art != ListenAenderung::Ergaenzt) {
        // Kept before it goes: a run ended while the command still waits
        // (an example's message box) loses nothing.
        if (gesichertVomBenutzer_ && !OhneLeereZeilen(gesichert_).empty() && gesichert_ != Zeilen) {
            if (const auto fehler = sicherungen_.Behalten(gesichert_, Ortszeit))
                throw PlatformError("Die bisherige Liste kann nicht aufbewahrt werden.\r" +
                                    fehler->Pfad + ": " + fehler->Grund +
                                    "\rDie Liste bleibt, wie sie ist.");
        }
        aktuellVomBenutzer_ = Art == ListenAenderung::VomBenutzer;
    } else if (bringtNeueZeile(aktuell_, Zeilen)) {
        // A term the user drew joined the list.
        aktuellVomBenutzer_ = true;
    }
    aktuell_ = Zeilen;
}

std::optional<std::string> ListenAblage::Sichern()
{
    if (const auto fehler = speicher_.Speichern(aktuell_)) {
        if (std::exchange(fehlerGemeldet_, true))
            return std::nullopt;
        return "Die Funktionsliste kann nicht gespeichert werden.\r" + fehler->Pfad + ": " +
            fehler->Grund +
            "\rDort bleibt die zuletzt gespeicherte Liste. Schaubild versucht es nach "
            "jeder Änderung wieder."_cp1252;
    }
    fehlerGemeldet_ = false;
    gesichert_ = aktuell_;
    gesichertVomBenutzer_ = aktuellVomBenutzer_;
    return std::nullopt;
}
