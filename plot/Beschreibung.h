// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says of the graph: the lines on it, in the order they
// were drawn (Windows-1252).

#include <string>
#include <vector>

struct GezeichneteLinie {
    bool Ableitung;
    std::string Zeile;
    friend bool operator==(const GezeichneteLinie&, const GezeichneteLinie&) = default;
};

// "Schaubild von f(x)=x^2": each term line by its function's name, "f" for
// one, "f1", "f2" ... for several, "und f'(x)" when its derivative was drawn
// just before it; a circle line as it stands. "Schaubild" while none is drawn.
std::string SchaubildBeschreibung(const std::vector<GezeichneteLinie>& Linien);
