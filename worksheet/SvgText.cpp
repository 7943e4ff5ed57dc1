// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/SvgText.h"

#include "worksheet/Textkasten.h"
#include "worksheet/Zahlen.h"

#include <cstdio>

namespace {

// A thousandth of a millimetre.
constexpr int dezimalen = 3;

// Every SVG coordinate and length goes out with three decimals, a thousandth of a millimetre.
std::string Mm(double wert) { return Koordinate(wert, dezimalen); }

// Writes a colour as #rrggbb with two lower-case hex digits per channel; the buffer holds those
// seven characters and the terminating null.
std::string Hex(Farbe f)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", f.r, f.g, f.b);
    return text;
}

// Writes out_ in painting order: header and optional white paper, paths, filled areas, discs, then
// the white text margins and the texts, so each later element covers the earlier ones. text()
// moves out_ away, so a Schreiber yields its text once.
class Schreiber {
public:
    explicit Schreiber(const Blatt& b) : b_(b) { }

    std::string text()
    {
        kopf();
        for (const Pfad& p : b_.pfade)
            pfad(p);
        for (const Flaeche& f : b_.flaechen)
            flaeche(f);
        // Blatt heights count up from the bottom edge in millimetres and SVG's count down from the
        // top, hence hoeheMm minus y.
        for (const Scheibe& s : b_.scheiben)
            out_ += "<circle cx=\"" + Mm(s.mitte.x) + "\" cy=\"" + Mm(b_.hoeheMm - s.mitte.y) +
                "\" r=\"" + Mm(s.radiusMm) + "\" fill=\"" + Hex(s.farbe) + "\"/>\n";
        texte();
        out_ += "</svg>\n";
        return std::move(out_);
    }

private:
    const Blatt& b_;
    std::string out_;

    // Writes "x,y" with the y axis flipped: on a sheet 100 mm high, y = 30 becomes 70.000.
    void punkt(Punkt p)
    {
        out_ += Mm(p.x);
        out_ += ',';
        out_ += Mm(b_.hoeheMm - p.y);
    }

    void kopf()
    {
        const std::string breite = Mm(b_.breiteMm);
        const std::string hoehe = Mm(b_.hoeheMm);
        const Rechteck& a = b_.ausschnitt;
        // Width and height in mm with a viewBox of the same numbers make one user unit one
        // millimetre. The clip rectangle's SVG top is the flipped oben, and its height is oben
        // minus unten.
        out_ += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
            breite + "mm\" height=\"" + hoehe + "mm\" viewBox=\"0 0 " + breite + " " + hoehe +
            "\">\n<title>Schaubild</title>\n<defs><clipPath id=\"ausschnitt\"><rect x=\"" +
            Mm(a.links) + "\" y=\"" + Mm(b_.hoeheMm - a.oben) + "\" width=\"" +
            Mm(a.rechts - a.links) + "\" height=\"" + Mm(a.oben - a.unten) +
            "\"/></clipPath></defs>\n";
        if (b_.papier)
            out_ += "<rect width=\"" + breite + "\" height=\"" + hoehe + "\" fill=\"#ffffff\"/>\n";
    }

    void pfad(const Pfad& p)
    {
        out_ += "<path d=\"";
        for (const auto& zug : p.zuege) {
            for (std::size_t i = 0; i < zug.size(); ++i) {
                // Each run starts with M, its second point gets L, and later points follow without
                // a letter as implicit line-tos, which keeps separate runs in one path element.
                out_ += i == 0 ? "M" : i == 1 ? " L" : " ";
                punkt(zug[i]);
            }
            out_ += ' ';
        }
        // Turns the space after the last run into the attribute's closing quote.
        out_.back() = '"';
        out_ += " fill=\"none\" stroke=\"" + Hex(p.stift.farbe) + "\" stroke-width=\"" +
            Mm(p.stift.breiteMm) + "\" stroke-linejoin=\"round\"";
        if (!p.stift.musterMm.empty()) {
            out_ += " stroke-dasharray=\"";
            for (double l : p.stift.musterMm)
                out_ += Mm(l) + " ";
            // The trailing space after the last dash length becomes the closing quote in the same
            // way.
            out_.back() = '"';
        }
        if (p.geschnitten)
            out_ += " clip-path=\"url(#ausschnitt)\"";
        out_ += "/>\n";
    }

    void flaeche(const Flaeche& f)
    {
        out_ += "<path d=\"M";
        for (const Punkt& p : f.ecken) {
            punkt(p);
            out_ += ' ';
        }
        // Numbers after M are taken as line-tos, so the corners need no L; Z closes the outline
        // back to the first corner.
        out_ += "Z\" fill=\"" + Hex(f.farbe) + "\"/>\n";
    }

    void texte()
    {
        // All white margins come before the text group, so no margin can cover a neighbouring
        // text.
        for (const Beschriftung& t : b_.texte) {
            const Rechteck r = Rand(t, b_.schriftPt);
            out_ += "<rect x=\"" + Mm(r.links) + "\" y=\"" + Mm(b_.hoeheMm - r.oben) +
                "\" width=\"" + Mm(r.rechts - r.links) + "\" height=\"" + Mm(r.oben - r.unten) +
                "\" fill=\"#ffffff\"/>\n";
        }
        // The font size is given in user units, that is millimetres: 10 pt becomes 3.528.
        out_ += "<g font-family=\"DejaVu Sans, Helvetica, Arial, sans-serif\" font-size=\"" +
            Mm(b_.schriftPt * mmJePunkt) + "\">\n";
        for (const Beschriftung& t : b_.texte) {
            const char* anker = t.waagrecht == Waagrecht::Links ? "start"
                : t.waagrecht == Waagrecht::Mitte               ? "middle"
                                                                : "end";
            // The vertical alignment is already in the baseline from Grundlinie, so only the
            // horizontal one needs text-anchor.
            out_ += "<text x=\"" + Mm(t.ort.x) + "\" y=\"" +
                Mm(b_.hoeheMm - Grundlinie(t, b_.schriftPt)) + "\" text-anchor=\"" + anker + "\"";
            // Black needs no fill attribute, as SVG fills text black by default.
            if (t.farbe != Schwarz)
                out_ += " fill=\"" + Hex(t.farbe) + "\"";
            out_ += ">" + Xml(t.text) + "</text>\n";
        }
        out_ += "</g>\n";
    }

    // Escapes text for element content, where quotes need no escaping; every byte below 0x20, tab
    // and newline included, is dropped.
    static std::string Xml(const std::string& text)
    {
        std::string aus;
        for (const char c : text) {
            if (c == '<')
                aus += "&lt;";
            else if (c == '>')
                aus += "&gt;";
            else if (c == '&')
                aus += "&amp;";
            else if (static_cast<unsigned char>(c) < 0x20)
                continue; // no XML 1.0 character; the command line refuses them
            else
                aus += c;
        }
        return aus;
    }
};

} // namespace

std::string SvgText(const Blatt& blatt) { return Schreiber(blatt).text(); }
