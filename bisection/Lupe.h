// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The magnifier: unit lengths and centre of the graph chosen so that the
// start interval spans at most four grid units around its middle.

#include "contracts/Halbierungsfenster.h"
#include "contracts/Hauptfenster.h"

// A magnification rounded down to a step of 1, 5, 10, 50, ..., 5000000; the
// step equal to a is not taken, and values up to 1 stay as they are.
double Lupenstufe(double a);
// The largest multiple of 1/e not above m.
double AufRaster(double e, double m);

// Sets the main window's unit lengths and the x of its centre and draws with
// Sender, then shows the main window. Equal start values or equal function
// values change nothing.
void Lupe(const Halbierungsfenster& Form4, Hauptfenster& Form1, SenderArt Sender);
