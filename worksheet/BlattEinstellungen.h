// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the command line says about a worksheet picture.

#include <optional>
#include <string>
#include <vector>

struct Spanne {
    double von;
    double bis;
    friend bool operator==(const Spanne&, const Spanne&) = default;
};

struct BlattEinstellungen {
    // The section; without it, what the unit lengths and the centre describe.
    std::optional<Spanne> x;
    std::optional<Spanne> y;
    double einheitXcm = 1;
    double einheitYcm = 1;
    bool schwarzweiss = false;
    double linienbreiteMm = 0.5;
    bool ohneGitter = false;
    bool karo = false;
    bool transparent = false;
    bool namen = false;
    // The x ticks on multiples of pi/piTeilung; 0 for decimal ticks.
    int piTeilung = 0;
    // UTF-8, one line each; curves beyond them take the usual names.
    std::vector<std::string> eigeneNamen;
};
