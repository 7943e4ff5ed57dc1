#include "listeditor/ListenText.h"

#include "evaluator/mathKern.h"
#include "platform/Cp1252Text.h"

std::string MemoTextAusListe(const Liste& Zeilen)
{
    std::string text;
    for (const std::string& Zeile : Zeilen)
        text += Zeile + '\n';
    return text;
}

OkErgebnis OkAusMemoText(const std::string& MemoText)
{
    OkErgebnis ergebnis;
    // A text that ends with a line break has no further line after it.
    std::size_t anfang = 0;
    for (bool ersteZeile = true; anfang < MemoText.size(); ersteZeile = false) {
        std::size_t ende = MemoText.find('\n', anfang);
        if (ende == std::string::npos)
            ende = MemoText.size();
        const std::string Zeile = MemoText.substr(anfang, ende - anfang);
        if (!IstLeer(Zeile)) {
            if (ersteZeile)
                ergebnis.Term = Zeile;
            ergebnis.Funktionsliste.push_back(Zeile);
        }
        anfang = ende + 1;
    }
    return ergebnis;
}

std::string DateiBytesAusMemoText(const std::string& MemoText)
{
    std::string bytes;
    bytes.reserve(MemoText.size() + MemoText.size() / 8);
    for (char c : MemoText) {
        if (c == '\n')
            bytes += "\r\n";
        else
            bytes += c;
    }
    return bytes;
}

std::string MemoTextAusDateiBytes(const std::string& DateiBytes)
{
    const std::string Bytes = textFileAsCp1252(DateiBytes);
    std::string text;
    text.reserve(Bytes.size());
    for (std::size_t i = 0; i < Bytes.size(); ++i) {
        if (Bytes[i] == '\r') {
            text += '\n';
            if (i + 1 < Bytes.size() && Bytes[i + 1] == '\n')
                ++i;
        } else {
            text += Bytes[i];
        }
    }
    return text;
}
