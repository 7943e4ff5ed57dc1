// SPDX-License-Identifier: GPL-3.0-or-later
#include "listeditor/ListenText.h"

#include "evaluator/mathKern.h"
#include "platform/Cp1252Text.h"
#include "platform/TextLines.h"

std::string MemoTextAusListe(const Liste& Zeilen)
{
    // A list {"a", "b"} becomes "a\nb\n".
    return joinLines(Zeilen, "\n", LastLineEnd::Follows);
}

OkErgebnis OkAusMemoText(const std::string& MemoText)
{
    OkErgebnis ergebnis;
    const Liste Zeilen = splitLines(MemoText, LineEnds::Lf, LastLineEnd::Follows);
    for (std::size_t i = 0; i < Zeilen.size(); ++i) {
        if (IstLeer(Zeilen[i]))
            continue;
        if (i == 0)
            ergebnis.Term = Zeilen[i];
        ergebnis.Funktionsliste.push_back(Zeilen[i]);
    }
    return ergebnis;
}

std::string DateiBytesAusMemoText(const std::string& MemoText)
{
    // Each "\n" becomes CR LF, one for one, and nothing is added: "a\nb" gives "a\r\nb".
    return joinLines(splitLines(MemoText, LineEnds::Lf, LastLineEnd::Absent), "\r\n",
                     LastLineEnd::Absent);
}

std::string MemoTextAusDateiBytes(const std::string& DateiBytes)
{
    // textFileAsCp1252 comes first, so the lines are split on text already in Windows-1252.
    return joinLines(
        splitLines(textFileAsCp1252(DateiBytes), LineEnds::CrLfCrLf, LastLineEnd::Absent), "\n",
        LastLineEnd::Absent);
}
