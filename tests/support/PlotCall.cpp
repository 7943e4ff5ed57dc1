// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/PlotCall.h"

#include "plot/ZeichneSchaubild.h"

// Forwards every field of the call in the order ZeichneSchaubild takes them, together with the
// given canvas and inputs, and returns nothing.
void plot(const PlotCall& call, TCanvas& Canvas, const PlotInputs& Eingaben)
{
    ZeichneSchaubild(call.Ableitung, call.Zeile, Canvas, call.StiftStil, call.StiftBreite,
                     call.Farbe, call.Links, call.Hoehe, call.Breite, call.ProEinheit, call.MitTerm,
                     Eingaben);
}
