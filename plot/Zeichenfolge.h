// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which lines a drawing shows and in which order: the screen, the printer and
// the clipboard copy all draw this sequence, each with its own canvas and with
// the colours and pens of plot/Medium.h.

#include "contracts/Liste.h"
#include "platform/Canvas.h"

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

// The colour the draw command gives a step on the screen, before the image
// turns black into white: light blue for the first list line under "Alle"
// (not for its derivative, which is red anyway), clBlack for every other.
TColor BildschirmFarbe(const ZeichenSchritt& Schritt);

// The pen width of a step on paper: 1 for a derivative, 2 for a line.
int StiftBreiteAufPapier(const ZeichenSchritt& Schritt);

// With Alle every list line, else Term alone; each line's derivative just
// before it when Ableitung is set. With MitText the first line (not a
// derivative) carries the caption.
std::vector<ZeichenSchritt> Zeichenfolge(const Liste& Funktionsliste, const std::string& Term,
                                         bool Alle, bool Ableitung, bool MitText);
