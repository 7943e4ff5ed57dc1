// SPDX-License-Identifier: GPL-3.0-or-later
#include "listeditor/DruckZeilen.h"

std::vector<std::string> DruckAuftraege(const std::vector<std::string>& Anzeigezeilen)
{
    std::size_t anzahl = Anzeigezeilen.size();
    // Only one trailing empty line is dropped: {"a", ""} prints "a" alone, while {"a", "", ""}
    // keeps one empty line.
    if (anzahl > 0 && Anzeigezeilen.back().empty())
        --anzahl;
    std::vector<std::string> auftraege;
    // One slot per printed line plus the closing form feed.
    auftraege.reserve(anzahl + 1);
    for (std::size_t i = 0; i < anzahl; ++i)
        auftraege.push_back("      " + Anzeigezeilen[i] + "\r\n");
    auftraege.push_back("\f");
    return auftraege;
}

std::string TeilDruckText(std::size_t Gedruckt, std::size_t Zeilen, bool SeiteBeendet)
{
    const std::string gedruckt = std::to_string(Gedruckt);
    const std::string zeilen = std::to_string(Zeilen);
    // Fewer lines taken than sent means some lines were refused; the page-ejection sentence is
    // added only when the page was not ended.
    if (Gedruckt < Zeilen)
        return "Der Drucker hat nicht alle Zeilen angenommen. Es " +
            std::string(Gedruckt == 1 ? "wurde" : "wurden") + " nur " + gedruckt + " von " +
            zeilen + " Zeilen gedruckt." +
            (SeiteBeendet ? "" : " Die Seite wurde nicht ausgeworfen.");
    // Reached when every line went out, so only the form feed can have failed.
    return "Der Drucker hat den Seitenvorschub nicht angenommen. " +
        std::string(Zeilen == 1 ? "Die Zeile wurde" : "Alle " + zeilen + " Zeilen wurden") +
        " gedruckt, die Seite wurde aber nicht ausgeworfen.";
}
