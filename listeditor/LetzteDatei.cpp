// SPDX-License-Identifier: GPL-3.0-or-later
#include "listeditor/LetzteDatei.h"

std::string NamensTeil(const std::string& Pfad)
{
    const std::size_t trenner = Pfad.rfind('/');
    // No '/' means the whole path is the name; a trailing '/' gives an empty name.
    return trenner == std::string::npos ? Pfad : Pfad.substr(trenner + 1);
}

std::string LetzteDateiNach(const std::string& Bisher, bool Bestaetigt, const std::string& Gewaehlt)
{
    return Bestaetigt ? Gewaehlt : NamensTeil(Bisher);
}

std::string DialogVorgabe(const std::string& LetzteDatei, const std::string& Dokumente)
{
    if (LetzteDatei.find('/') != std::string::npos || Dokumente.empty())
        return LetzteDatei;
    if (LetzteDatei.empty())
        return Dokumente;
    // Joins with exactly one '/': "docs" and "a.txt" give "docs/a.txt", and so does "docs/".
    return Dokumente + (Dokumente.back() == '/' ? "" : "/") + LetzteDatei;
}
