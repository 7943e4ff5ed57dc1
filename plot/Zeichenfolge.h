#pragma once
// Which lines a drawing shows and in which order: the screen, the printer and
// the clipboard copy all draw this sequence, each with its own colours, pens
// and canvas.

#include "plot/Liste.h"

#include <string>
#include <vector>

// Samples per grid unit: the screen and the copy, and the printed page.
inline constexpr int ProEinheitBildschirm = 50;
inline constexpr int ProEinheitPapier = 100;

struct ZeichenSchritt {
    bool Ableitung;
    std::string Zeile;
    // The first list line under "Alle" (the screen draws it in light blue).
    bool ErsteListenzeile;
    // Carries the caption "f(x)=..." on paper.
    bool MitTerm;
    friend bool operator==(const ZeichenSchritt&, const ZeichenSchritt&) = default;
};

// With Alle every list line, else Term alone; each line's derivative just
// before it when Ableitung is set. With MitText the first line (not a
// derivative) carries the caption.
std::vector<ZeichenSchritt> Zeichenfolge(const Liste& Funktionsliste, const std::string& Term,
                                         bool Alle, bool Ableitung, bool MitText);
