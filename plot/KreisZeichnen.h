// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The disc of a circle line "Kreis x y r", drawn in the frame of the running call.

#include "plot/Rahmen.h"

#include <string>

// Centre (x|y) in user coordinates, radius r in grid squares, filled with
// Fuellung and outlined with the canvas's current pen.
void KreisZeichnen(const Rahmen& R, const std::string& Term, TColor Fuellung);
