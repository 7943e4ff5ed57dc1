// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of the step table and the circle lines that mark the points on
// the graph. Texts are Windows-1252 bytes.

#include "contracts/Liste.h"

#include <string>

// The two header lines: the column titles and a rule of 65 em dashes.
extern const std::string Kopfzeile;
extern const std::string Trennlinie;

bool BeginntMitKopf(const Liste& Tabelle);
// The header followed by the rows of both start values.
Liste NeueTabelle(double x1, double y1, double x2, double y2);
std::string Wertzeile(double x, double y);
std::string Nullzeile(double x);
// Whether the row stands anywhere in the table's text (lines joined by CR LF).
bool StehtInTabelle(const Liste& Tabelle, const std::string& Zeile);

// A red circle of radius 1/10 at (x | 0); with Farbe empty it is drawn white.
std::string Kreiszeile(double x, const std::string& Farbe);
