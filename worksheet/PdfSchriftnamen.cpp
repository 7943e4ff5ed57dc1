// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/PdfSchriftnamen.h"

#include <cstdio>
#include <map>
#include <vector>

namespace {

// Bytes that end a PDF name as it is scanned here.
bool Begrenzer(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '/' || c == '>' || c == '[' || c == '<';
}

// The descriptors' names by their untagged names.
std::map<std::string, std::string> Markierte(const std::string& pdf)
{
    std::map<std::string, std::string> namen;
    const std::string schluessel = "/FontName /";
    for (std::size_t i = pdf.find(schluessel); i != std::string::npos;
         i = pdf.find(schluessel, i + 1)) {
        const std::size_t anfang = i + schluessel.size();
        std::size_t ende = anfang;
        while (ende < pdf.size() && !Begrenzer(pdf[ende]))
            ++ende;
        const std::string name = pdf.substr(anfang, ende - anfang);
        const std::size_t plus = name.find('+');
        // A subset font's descriptor name carries a six-character tag and a plus sign before the
        // real name. The map keys the name after the plus to the tagged one, and a later duplicate
        // wins.
        if (plus == 6)
            namen[name.substr(plus + 1)] = name;
    }
    return namen;
}

} // namespace

// Gives each /BaseFont the subset tag of its descriptor's /FontName, then rewrites the last
// cross-reference table and startxref to the shifted offsets. Without tagged names or an xref
// table, the bytes are returned as they were.
std::string SchriftnamenMarkiert(const std::string& pdf)
{
    const std::map<std::string, std::string> namen = Markierte(pdf);
    const std::size_t xref = pdf.rfind("\nxref\n");
    if (namen.empty() || xref == std::string::npos)
        return pdf;

    // Where the tags go in the old file, and how long they are.
    std::vector<std::pair<std::size_t, std::size_t>> einschuebe;
    std::string neu;
    const std::string schluessel = "/BaseFont /";
    std::size_t kopiert = 0;
    // Only names before the last xref table are changed, so every shift lies before the table.
    for (std::size_t i = pdf.find(schluessel); i != std::string::npos && i < xref;
         i = pdf.find(schluessel, i + 1)) {
        const std::size_t anfang = i + schluessel.size();
        std::size_t ende = anfang;
        while (ende < pdf.size() && !Begrenzer(pdf[ende]))
            ++ende;
        const auto gefunden = namen.find(pdf.substr(anfang, ende - anfang));
        if (gefunden == namen.end())
            continue;
        // The tag together with its plus, seven bytes.
        const std::string marke = gefunden->second.substr(0, 7);
        neu.append(pdf, kopiert, anfang - kopiert);
        neu += marke;
        kopiert = anfang;
        einschuebe.emplace_back(anfang, marke.size());
    }
    neu.append(pdf, kopiert, xref - kopiert);

    // An old offset moves by every insertion at or before it. Example: one 7-byte tag before an
    // object at 1234 moves the object to 1241.
    const auto verschoben = [&](std::size_t alt) {
        std::size_t dazu = 0;
        for (const auto& [wo, wieviel] : einschuebe)
            if (wo <= alt)
                dazu += wieviel;
        return alt + dazu;
    };
    // "xref", "0 N", then N lines of 20 bytes: offset, generation, n or f.
    std::size_t zeile = pdf.find('\n', pdf.find('\n', xref + 1) + 1) + 1;
    // The xref and count lines are copied as they are.
    neu.append(pdf, xref, zeile - xref);
    while (zeile + 20 <= pdf.size() && pdf.compare(zeile, 7, "trailer") != 0) {
        std::string eintrag = pdf.substr(zeile, 20);
        // Only in-use entries, marked by n at byte 17, carry an offset. Free entries are copied
        // unchanged.
        if (eintrag[17] == 'n') {
            char zahl[16];
            std::snprintf(zahl, sizeof zahl, "%010zu",
                          verschoben(std::stoul(eintrag.substr(0, 10))));
            eintrag.replace(0, 10, zahl);
        }
        neu += eintrag;
        zeile += 20;
    }
    // Without startxref the file is returned untouched.
    const std::size_t start = pdf.find("startxref\n", zeile);
    if (start == std::string::npos)
        return pdf;
    neu.append(pdf, zeile, start - zeile);
    // xref + 1 is where the word xref began.
    neu += "startxref\n" + std::to_string(verschoben(xref + 1)) + "\n%%EOF\n";
    return neu;
}
