// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A worksheet picture as drawn things: paths with their pens, filled shapes,
// discs and texts, in millimetres from the picture's bottom left corner, y
// upwards. One writer per file format turns it into bytes.

#include <string>
#include <vector>

struct Punkt {
    double x;
    double y;
    friend bool operator==(const Punkt&, const Punkt&) = default;
};

struct Farbe {
    unsigned char r;
    unsigned char g;
    unsigned char b;
    friend bool operator==(const Farbe&, const Farbe&) = default;
};

inline constexpr Farbe Schwarz{0, 0, 0};

struct Stift {
    Farbe farbe;
    double breiteMm;
    // Lengths on, off, on, ... in millimetres; empty for a solid line.
    std::vector<double> musterMm;
    friend bool operator==(const Stift&, const Stift&) = default;
};

// One element of the file: polylines drawn with one pen. Curves are cut off
// at the section's edge.
struct Pfad {
    Stift stift;
    std::vector<std::vector<Punkt>> zuege;
    bool geschnitten = false;
};

// A filled polygon, such as an arrowhead.
struct Flaeche {
    Farbe farbe;
    std::vector<Punkt> ecken;
};

struct Scheibe {
    Punkt mitte;
    double radiusMm;
    Farbe farbe;
};

enum class Waagrecht { Links, Mitte, Rechts };
enum class Senkrecht { Unten, Mitte, Oben };

// A text set at ort, which the anchors say which point of its box is. The
// text is UTF-8 of one line, any characters (the minus sign U+2212, the
// prime U+2032, pi, umlauts); each writer escapes it for its format. Under
// it a white margin keeps curves that cross it off its letters.
struct Beschriftung {
    Punkt ort;
    Waagrecht waagrecht;
    Senkrecht senkrecht;
    std::string text;
    Farbe farbe = Schwarz;
    // For TeX: math for what plain characters write poorly, such as
    // "\frac{3\pi}{2}"; empty to write the text.
    std::string texMathe = {};
};

// A rectangle in millimetres.
struct Rechteck {
    double links;
    double unten;
    double rechts;
    double oben;
};

struct Blatt {
    double breiteMm;
    double hoeheMm;
    // The section, where curves are cut off.
    Rechteck ausschnitt;
    // Where the function's origin lies and how long a unit is, for writers
    // that use the function's own coordinates.
    Punkt ursprung;
    double mmJeEinheitX;
    double mmJeEinheitY;
    // White paper under everything; false leaves the background out.
    bool papier = true;
    double schriftPt;
    // In drawing order: grid, axes, curves.
    std::vector<Pfad> pfade;
    std::vector<Flaeche> flaechen;
    std::vector<Scheibe> scheiben;
    std::vector<Beschriftung> texte;
};
