// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/TikzText.h"

#include "worksheet/Textkasten.h"
#include "worksheet/Zahlen.h"

#include <cmath>

namespace {

// TikZ lengths such as line widths and radii are given in millimetres with three decimals,
// independent of the picture's x and y units.
std::string Laenge(double mm) { return Koordinate(mm, 3) + "mm"; }

// Rows are indexed by senkrecht and columns by waagrecht through their underlying values, which
// must therefore lie in 0 to 2.
std::string Anker(const Beschriftung& t)
{
    static const char* const namen[3][3] = {{"south west", "south", "south east"},
                                            {"west", "center", "east"},
                                            {"north west", "north", "north east"}};
    return namen[static_cast<int>(t.senkrecht)][static_cast<int>(t.waagrecht)];
}

// The next character of UTF-8 text, as a code point; i moves past it.
char32_t Zeichen(const std::string& text, std::size_t& i)
{
    // The lead byte gives the number of continuation bytes, and the mask keeps its payload bits.
    // For é, C3 A9: folgende is 1, z = C3 & 0x1F = 3, then 3 << 6 | 0x29 = 0xE9. A stray
    // continuation byte is returned as its own value, and a sequence cut off at the end stops
    // there.
    const auto c = static_cast<unsigned char>(text[i++]);
    const int folgende = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t z = folgende == 0 ? c : c & (0x3F >> folgende);
    for (int k = 0; k < folgende && i < text.size(); ++k)
        z = z << 6 | (static_cast<unsigned char>(text[i++]) & 0x3F);
    return z;
}

// Characters that TeX writes with an accent over a letter, as \"o.
struct Akzent {
    char32_t zeichen;
    const char* tex;
};
// Searched linearly by TexText; a code point missing from both tables becomes "?".
constexpr Akzent akzente[] = {
    {U'\u00E4', "\\\"a"},    {U'\u00F6', "\\\"o"},     {U'\u00FC', "\\\"u"},  {U'\u00C4', "\\\"A"},
    {U'\u00D6', "\\\"O"},    {U'\u00DC', "\\\"U"},     {U'\u00DF', "\\ss{}"}, {U'\u00E9', "\\'e"},
    {U'\u00E8', "\\`e"},     {U'\u00E1', "\\'a"},      {U'\u00E0', "\\`a"},   {U'\u00F3', "\\'o"},
    {U'\u00ED', "\\'\\i{}"}, {U'\u00FA', "\\'u"},      {U'\u00E7', "\\c{c}"}, {U'\u00F1', "\\~n"},
    {U'\u00EB', "\\\"e"},    {U'\u00EF', "\\\"\\i{}"}, {U'\u00EA', "\\^e"},   {U'\u00E2', "\\^a"},
    {U'\u00C9', "\\'E"},
};

// Greek letters TeX has in math.
struct Griechisch {
    char32_t zeichen;
    const char* tex;
};
constexpr Griechisch griechisch[] = {
    {U'\u03B1', "\\alpha"}, {U'\u03B2', "\\beta"},       {U'\u03B3', "\\gamma"},
    {U'\u03B4', "\\delta"}, {U'\u03B5', "\\varepsilon"}, {U'\u03BB', "\\lambda"},
    {U'\u03BC', "\\mu"},    {U'\u03C0', "\\pi"},         {U'\u03C6', "\\varphi"},
    {U'\u03C9', "\\omega"}, {U'\u0394', "\\Delta"},      {U'\u03A3', "\\Sigma"},
};

// A label as the text of a node: numbers and names of letters, digits and
// primes in math, as a teacher writes f'; anything else as text in the
// Computer Modern that every TeX has (OT1, whatever the document's font
// encoding), with TeX's own characters from the typewriter font, so that
// neither babel's shorthands nor any package's active characters meet one.
// A character TeX has no way to write becomes "?".
std::string TexText(const std::string& text)
{
    // First pass: the whole label goes into math only if every character fits, so "2,5" becomes
    // $2{,}5$ and "−3" becomes $-3$, while "f(x)" fails at the parenthesis and is written as text.
    std::string mathe;
    bool einfach = true;
    for (std::size_t i = 0; i < text.size() && einfach;) {
        const char32_t z = Zeichen(text, i);
        if ((z >= U'a' && z <= U'z') || (z >= U'A' && z <= U'Z') || (z >= U'0' && z <= U'9'))
            mathe += char(z);
        else if (z == U',')
            mathe += "{,}"; // in math a comma is punctuation, followed by space
        else if (z == U'\u2212')
            mathe += "-";
        else if (z == U'\u2032')
            mathe += "'";
        else
            einfach = false;
    }
    if (einfach)
        return "$" + mathe + "$";

    // Selecting OT1 makes the accent commands and \char codes below refer to one known layout.
    std::string aus = "\\fontencoding{OT1}\\selectfont ";
    for (std::size_t i = 0; i < text.size();) {
        const char32_t z = Zeichen(text, i);
        if (z == U'#' || z == U'$' || z == U'%' || z == U'&') {
            // These four have plain backslash escapes in text mode.
            aus += "\\" + std::string(1, char(z));
        } else if (z == U'"' || z == U'\\' || z == U'{' || z == U'}' || z == U'_' || z == U'^' ||
                   z == U'~' || z == U'<' || z == U'>' || z == U'|') {
            // Characters that OT1 text lacks or that packages may make active are taken by code
            // from the typewriter font: a backslash becomes {\ttfamily\char92}.
            aus += "{\\ttfamily\\char" + std::to_string(unsigned(z)) + "}";
        } else if (z >= 0x20 && z < 0x7F) {
            aus += char(z);
        } else if (z == U'\u2212') {
            aus += "$-$";
        } else if (z == U'\u2032') {
            aus += "$'$";
        } else if (z >= U'\u2080' && z <= U'\u2089') {
            // Subscript digits U+2080 to U+2089 become math subscripts: ₃ becomes $_{3}$.
            aus += "$_{" + std::to_string(unsigned(z - U'\u2080')) + "}$";
        } else if (z == U'\u00B2' || z == U'\u00B3') {
            aus += "$^{" + std::to_string(z == U'\u00B2' ? 2 : 3) + "}$";
        } else {
            std::string tex = "?";
            for (const Akzent& a : akzente)
                if (a.zeichen == z)
                    tex = a.tex;
            // The Greek loop runs after the accent loop, but the tables share no code point, so at
            // most one of them sets tex.
            for (const Griechisch& g : griechisch)
                if (g.zeichen == z)
                    tex = "$" + std::string(g.tex) + "$";
            aus += tex;
        }
    }
    return aus;
}

// Writes the tikzpicture into out_ in the same painting order as the SVG writer, with every point
// converted from sheet millimetres into graph units.
class Schreiber {
public:
    explicit Schreiber(const Blatt& b) :
        b_(b),
        // A thousandth of a millimetre in either direction.
        dezimalenX_(Stellen(b.mmJeEinheitX)), dezimalenY_(Stellen(b.mmJeEinheitY))
    {
    }

    std::string text()
    {
        // The x and y unit vectors are the millimetres per graph unit, so coordinates are in graph
        // units while the bounding box stays the whole sheet.
        out_ += "% Schaubild (schaubild-export): \\input in a document with \\usepackage{tikz}.\n"
                "\\begin{tikzpicture}[x=" +
            Laenge(b_.mmJeEinheitX) + ",y=" + Laenge(b_.mmJeEinheitY) +
            ",line join=round]\n\\useasboundingbox " + punkt({0, 0}) + " rectangle " +
            punkt({b_.breiteMm, b_.hoeheMm}) + ";\n";
        if (b_.papier)
            out_ += "\\fill[white] " + punkt({0, 0}) + " rectangle " +
                punkt({b_.breiteMm, b_.hoeheMm}) + ";\n";
        for (const Pfad& p : b_.pfade)
            pfad(p);
        for (const Flaeche& f : b_.flaechen) {
            out_ += "\\fill[" + farbe(f.farbe) + "]";
            for (const Punkt& p : f.ecken)
                out_ += " " + punkt(p) + " --";
            out_ += " cycle;\n";
        }
        for (const Scheibe& s : b_.scheiben)
            out_ += "\\fill[" + farbe(s.farbe) + "] " + punkt(s.mitte) +
                " circle[radius=" + Laenge(s.radiusMm) + "];\n";
        for (const Beschriftung& t : b_.texte) {
            const Rechteck r = Rand(t, b_.schriftPt);
            out_ += "\\fill[white] " + punkt({r.links, r.unten}) + " rectangle " +
                punkt({r.rechts, r.oben}) + ";\n";
        }
        for (const Beschriftung& t : b_.texte)
            beschriftung(t);
        out_ += "\\end{tikzpicture}\n";
        return std::move(out_);
    }

private:
    const Blatt& b_;
    int dezimalenX_;
    int dezimalenY_;
    std::string out_;

    static int Stellen(double mmJeEinheit)
    {
        // With 10 mm per unit, log10(10 / 0.001) = 4 gives four decimals; units smaller than a
        // thousandth of a millimetre give a negative logarithm, clamped to 0.
        return std::max(0, static_cast<int>(std::ceil(std::log10(mmJeEinheit / 0.001))));
    }

    std::string punkt(Punkt p) const
    {
        // With ursprung.x = 20, mmJeEinheitX = 10 and four decimals, p.x = 45 becomes 2.5000.
        return "(" + Koordinate((p.x - b_.ursprung.x) / b_.mmJeEinheitX, dezimalenX_) + "," +
            Koordinate((p.y - b_.ursprung.y) / b_.mmJeEinheitY, dezimalenY_) + ")";
    }

    static std::string farbe(Farbe f)
    {
        // The rgb,255 colour model takes the three channels as integers from 0 to 255.
        return "color={rgb,255:red," + std::to_string(f.r) + ";green," + std::to_string(f.g) +
            ";blue," + std::to_string(f.b) + "}";
    }

    void pfad(const Pfad& p)
    {
        // The scope confines the clip to this path; without it, the clip would apply to everything
        // drawn after it.
        if (p.geschnitten)
            out_ += "\\begin{scope}\\clip " + punkt({b_.ausschnitt.links, b_.ausschnitt.unten}) +
                " rectangle " + punkt({b_.ausschnitt.rechts, b_.ausschnitt.oben}) + ";\n";
        out_ += "\\draw[" + farbe(p.stift.farbe) + ",line width=" + Laenge(p.stift.breiteMm);
        if (!p.stift.musterMm.empty()) {
            out_ += ",dash pattern=";
            // Lengths alternate between on and off: {2, 1} becomes "on 2.000mm off 1.000mm".
            for (std::size_t i = 0; i < p.stift.musterMm.size(); ++i)
                out_ += std::string(i % 2 == 0 ? "on " : "off ") + Laenge(p.stift.musterMm[i]) +
                    (i + 1 < p.stift.musterMm.size() ? " " : "");
        }
        out_ += "]";
        // All runs go into one \draw; the first point of each run has no "--", so TikZ starts a
        // new subpath there instead of joining the runs.
        for (const auto& zug : p.zuege) {
            // Eight points a line keep the file readable.
            for (std::size_t i = 0; i < zug.size(); ++i)
                out_ += std::string(i == 0           ? "\n  "
                                        : i % 8 == 0 ? " --\n  "
                                                     : " -- ") +
                    punkt(zug[i]);
        }
        out_ += ";\n";
        if (p.geschnitten)
            out_ += "\\end{scope}\n";
    }

    void beschriftung(const Beschriftung& t)
    {
        // The font is the Blatt's size in points, with a baselineskip of 1.2 times that. With no
        // inner sep, the anchor lies on the text itself, as in Textkasten's box.
        out_ += "\\node[anchor=" + Anker(t) + ",inner sep=0pt,font=\\fontsize{" +
            Koordinate(b_.schriftPt, 1) + "}{" + Koordinate(b_.schriftPt * 1.2, 1) +
            "}\\selectfont";
        if (t.farbe != Schwarz)
            out_ += "," + farbe(t.farbe);
        // A given texMathe is set in math as it stands, ahead of the converted text.
        out_ += "] at " + punkt(t.ort) + " {" +
            (t.texMathe.empty() ? TexText(t.text) : "$" + t.texMathe + "$") + "};\n";
    }
};

} // namespace

std::string TikzText(const Blatt& blatt) { return Schreiber(blatt).text(); }
