/*
 * Splits text into lines and merges a new text into an existing list. The new text's lines come
 * first, then each old line not already among them, trimmed, with blank lines left out.
 */
#include "main/Funktionsliste.h"

#include "evaluator/mathKern.h"

#include <algorithm>

Liste ZeilenTeilen(const std::string& Text)
{
    Liste Zeilen;
    std::string Zeile;
    for (size_t i = 0; i < Text.size(); ++i) {
        const char c = Text[i];
        if (c != '\r' && c != '\n') {
            Zeile.push_back(c);
            continue;
        }
        Zeilen.push_back(Zeile);
        Zeile.clear();
        // "\r\n" counts as one break, while a lone \r or \n each ends a line: "a\r\rb" gives "a",
        // "", "b".
        if (c == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n')
            ++i;
    }
    // A trailing break adds no empty last line, so "a\n" gives just "a".
    if (!Zeile.empty())
        Zeilen.push_back(Zeile);
    return Zeilen;
}

Liste ListeErgaenzt(const Liste& Alt, const std::string& S)
{
    Liste L;
    const std::string T = Getrimmt(S);
    if (!IstLeer(T))
        L = ZeilenTeilen(T);
    for (const std::string& Z : Alt) {
        if (std::find(L.begin(), L.end(), Z) == L.end())
            L.push_back(Getrimmt(Z));
    }
    return OhneLeereZeilen(L);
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
