// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each medium draws a step with: the colour, the pen and the samples per
// grid unit that ZeichneSchaubild gets, and the ground under the lines. The
// screen, the clipboard copy, the printed page and the export all read it here.

#include "platform/Canvas.h"
#include "plot/Zeichenfolge.h"

#include <optional>

enum class Medium { Bildschirm, Zwischenablage, Papier };

struct Zeichenmittel {
    TColor Farbe;
    TPenStyle StiftStil;
    int StiftBreite;
    int ProEinheit;
};

Zeichenmittel MittelFuer(Medium M, const ZeichenSchritt& Schritt);

// The colour the image is filled with before the lines; paper is left as it is.
std::optional<TColor> Grund(Medium M);
