// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pieces of written worksheet files that the tests read back: curve
// paths of the SVG and the TikZ file, and chunks of a PNG.

#include "worksheet/Blatt.h"

#include <regex>
#include <string>
#include <vector>

// The attribute's value in an element's text; empty when it has none.
inline std::string Attribut(const std::string& element, const std::string& name)
{
    std::smatch m;
    if (std::regex_search(element, m, std::regex(" " + name + "=\"([^\"]*)\"")))
        return m[1];
    return {};
}

// Every element <name .../> or <name ...> in the file.
inline std::vector<std::string> Elemente(const std::string& svg, const std::string& name)
{
    std::vector<std::string> elemente;
    const std::regex muster("<" + name + "[ >][^>]*>");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), muster);
         it != std::sregex_iterator(); ++it)
        elemente.push_back(it->str());
    return elemente;
}

// The points of a path's "d" (M x,y L x,y x,y ...), one polyline per M.
inline std::vector<std::vector<Punkt>> SvgZuege(const std::string& d)
{
    std::vector<std::vector<Punkt>> zuege;
    const std::regex muster("(M)?([-0-9.]+),([-0-9.]+)");
    for (auto it = std::sregex_iterator(d.begin(), d.end(), muster); it != std::sregex_iterator();
         ++it) {
        if ((*it)[1].matched || zuege.empty())
            zuege.emplace_back();
        zuege.back().push_back({std::stod((*it)[2]), std::stod((*it)[3])});
    }
    return zuege;
}

// The points of each \draw inside a clipped scope, in the TikZ file's own
// coordinates.
inline std::vector<std::vector<Punkt>> TikzKurven(const std::string& tex)
{
    std::vector<std::vector<Punkt>> kurven;
    const std::regex scope(R"(\\begin\{scope\}\\clip[^\n]*\n\\draw\[[^\]]*\]([^;]*);)");
    const std::regex punkt(R"(\(([-0-9.]+),([-0-9.]+)\))");
    for (auto it = std::sregex_iterator(tex.begin(), tex.end(), scope);
         it != std::sregex_iterator(); ++it) {
        const std::string weg = (*it)[1];
        kurven.emplace_back();
        for (auto p = std::sregex_iterator(weg.begin(), weg.end(), punkt);
             p != std::sregex_iterator(); ++p)
            kurven.back().push_back({std::stod((*p)[1]), std::stod((*p)[2])});
    }
    return kurven;
}

// The bytes of the first PNG chunk of the type; empty when there is none.
inline std::string PngChunk(const std::string& png, const std::string& typ)
{
    for (std::size_t at = 8; at + 8 <= png.size();) {
        std::size_t laenge = 0;
        for (int i = 0; i < 4; ++i)
            laenge = laenge << 8 | static_cast<unsigned char>(png[at + i]);
        if (png.compare(at + 4, 4, typ) == 0)
            return png.substr(at + 8, laenge);
        at += 12 + laenge;
    }
    return {};
}
