// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One call of the plot routine, described by what differs from the common
// case: a function line in white with a solid pen of width 1 on the screen of
// 1024 x 768 at 50 samples per unit, without caption.

#include "contracts/PlotInputs.h"
#include "platform/Canvas.h"

#include <string>

struct PlotCall {
    bool Ableitung = false;
    std::string Zeile = "x";
    TPenStyle StiftStil = TPenStyle::psSolid;
    int StiftBreite = 1;
    TColor Farbe = clWhite;
    int Links = 0;
    int Hoehe = 768;
    int Breite = 1024;
    int ProEinheit = 50;
    bool MitTerm = false;
    friend bool operator==(const PlotCall&, const PlotCall&) = default;
};

// Runs ZeichneSchaubild with the call's arguments.
void plot(const PlotCall& call, TCanvas& Canvas, const PlotInputs& Eingaben);
