// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours and background of the screen image.

#include "platform/Canvas.h"

// Brush colour := Farbe, then the rectangle (0, 0)-(Breite, Hoehe) outlined
// with the canvas's current pen.
void BildFuellen(TColor Farbe, int Hoehe, int Breite, TCanvas& Canvas);

// The colour of a line on the screen image: black and white exchanged, every
// derivative red.
TColor BildFarbe(bool Ableitung, TColor Farbe);
