// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plot routine: one list line in the frame of 16 x 12 grid squares.

#include "contracts/PlotInputs.h"
#include "platform/Canvas.h"

#include <string>

void ZeichneSchaubild(bool Ableitung, const std::string& Zeile, TCanvas& Canvas,
                      TPenStyle StiftStil, int StiftBreite, TColor Farbe, int Links, int Hoehe,
                      int Breite, int ProEinheit, bool MitTerm, const PlotInputs& Eingaben);
