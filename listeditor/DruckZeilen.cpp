#include "listeditor/DruckZeilen.h"

std::vector<std::string> DruckAuftraege(const std::vector<std::string>& Anzeigezeilen)
{
    std::size_t anzahl = Anzeigezeilen.size();
    if (anzahl > 0 && Anzeigezeilen.back().empty())
        --anzahl;
    std::vector<std::string> auftraege;
    auftraege.reserve(anzahl + 1);
    for (std::size_t i = 0; i < anzahl; ++i)
        auftraege.push_back("      " + Anzeigezeilen[i] + "\r\n");
    auftraege.push_back("\f");
    return auftraege;
}
