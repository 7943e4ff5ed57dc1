// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/TikzText.h"

#include "platform/Cp1252Text.h"
#include "worksheet/Zahlen.h"

#include <cmath>

namespace {

std::string Laenge(double mm) { return Koordinate(mm, 3) + "mm"; }

std::string Anker(const Beschriftung& t)
{
    static const char* const namen[3][3] = {{"south west", "south", "south east"},
                                            {"west", "center", "east"},
                                            {"north west", "north", "north east"}};
    return namen[static_cast<int>(t.senkrecht)][static_cast<int>(t.waagrecht)];
}

// A name of the user's may hold characters that TeX reads as commands.
std::string TexText(const std::string& utf8)
{
    std::string aus;
    for (const char c : utf8) {
        if (std::string_view("#$%&_{}~^\\").find(c) != std::string_view::npos)
            aus += "\\char" + std::to_string(static_cast<unsigned char>(c)) + "{}";
        else
            aus += c;
    }
    return aus;
}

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
        return std::max(0, static_cast<int>(std::ceil(std::log10(mmJeEinheit / 0.001))));
    }

    std::string punkt(Punkt p) const
    {
        return "(" + Koordinate((p.x - b_.ursprung.x) / b_.mmJeEinheitX, dezimalenX_) + "," +
            Koordinate((p.y - b_.ursprung.y) / b_.mmJeEinheitY, dezimalenY_) + ")";
    }

    static std::string farbe(Farbe f)
    {
        return "color={rgb,255:red," + std::to_string(f.r) + ";green," + std::to_string(f.g) +
            ";blue," + std::to_string(f.b) + "}";
    }

    void pfad(const Pfad& p)
    {
        if (p.geschnitten)
            out_ += "\\begin{scope}\\clip " + punkt({b_.ausschnitt.links, b_.ausschnitt.unten}) +
                " rectangle " + punkt({b_.ausschnitt.rechts, b_.ausschnitt.oben}) + ";\n";
        out_ += "\\draw[" + farbe(p.stift.farbe) + ",line width=" + Laenge(p.stift.breiteMm);
        if (!p.stift.musterMm.empty()) {
            out_ += ",dash pattern=";
            for (std::size_t i = 0; i < p.stift.musterMm.size(); ++i)
                out_ += std::string(i % 2 == 0 ? "on " : "off ") + Laenge(p.stift.musterMm[i]) +
                    (i + 1 < p.stift.musterMm.size() ? " " : "");
        }
        out_ += "]";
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
        std::string inhalt = TexText(utf8FromCp1252(t.text));
        // In math mode a comma is punctuation, followed by space.
        std::string mathe;
        for (const char c : inhalt)
            mathe += c == ',' ? std::string("{,}") : std::string(1, c);
        out_ += "\\node[anchor=" + Anker(t) + ",inner sep=0pt,font=\\fontsize{" +
            Koordinate(b_.schriftPt, 1) + "}{" + Koordinate(b_.schriftPt * 1.2, 1) +
            "}\\selectfont";
        if (t.farbe != Schwarz)
            out_ += "," + farbe(t.farbe);
        out_ += "] at " + punkt(t.ort) + " {$" + (t.minus ? "-" : "") + mathe +
            (t.strich ? "'" : "") + "$};\n";
    }
};

} // namespace

std::string TikzText(const Blatt& blatt) { return Schreiber(blatt).text(); }
