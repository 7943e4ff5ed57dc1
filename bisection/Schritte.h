// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bisection steps: a new attempt, one midpoint, and the narrowed
// interval. They work on the fields of both windows; a value beyond the
// double range ends a step with a PlatformError, what it wrote before stays.

#include "bisection/Zufall.h"
#include "contracts/Halbierungsfenster.h"
#include "contracts/Hauptfenster.h"

#include <string>

// "x1" or "x2": the start value the last midpoint replaces. Lives for the run.
extern std::string ErsetzterStartwert;
// The function list that "Verbessere Intervall" installs, lines joined by
// CR LF. Lives for the run.
extern std::string VerbesserteListe;

// What opening the tool does to the main window: the term alone as the list,
// drawn, the window in the top left corner, "Alle" on.
void HauptfensterVorbereiten(Hauptfenster& Form1);
void NeuerVersuch(Halbierungsfenster& Form4, const Hauptfenster& Form1, const Ziehung& Ziehe);
void BerechneMitte(Halbierungsfenster& Form4, Hauptfenster& Form1);
void VerbessereIntervall(Halbierungsfenster& Form4, Hauptfenster& Form1);
