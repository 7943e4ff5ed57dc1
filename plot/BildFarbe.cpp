// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/BildFarbe.h"

void BildFuellen(TColor Farbe, int Hoehe, int Breite, TCanvas& Canvas)
{
    // Rectangle fills with the brush and outlines with the current pen, which is not set here.
    Canvas.Brush.SetColor(Farbe);
    Canvas.Rectangle(0, 0, Breite, Hoehe);
}

TColor BildFarbe(bool Ableitung, TColor Farbe)
{
    // Tested first, so a derivative is red whatever its own colour.
    if (Ableitung)
        return clRed;
    if (Farbe == clBlack)
        return clWhite;
    if (Farbe == clWhite)
        return clBlack;
    return Farbe;
}
