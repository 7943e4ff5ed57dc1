// SPDX-License-Identifier: GPL-3.0-or-later
#include "bisection/Tabelle.h"

#include "bisection/FormatZahl.h"
#include "bisection/ZahlTextOhneExponent.h"
#include "platform/Cp1252Literal.h"
#include "platform/TextLines.h"

const std::string Kopfzeile = "      x                 f(x)        ";
// Each of the 65 characters is the Windows-1252 byte of an em dash.
const std::string Trennlinie(65, U'—'_cp1252);

bool BeginntMitKopf(const Liste& Tabelle)
{
    // Both header lines must match, so a table whose first lines were edited or replaced by the
    // explanation is rebuilt.
    return Tabelle.size() >= 2 && Tabelle[0] == Kopfzeile && Tabelle[1] == Trennlinie;
}

Liste NeueTabelle(double x1, double y1, double x2, double y2)
{
    return {Kopfzeile, Trennlinie, Wertzeile(x1, y1), Wertzeile(x2, y2)};
}

std::string Wertzeile(double x, double y) { return FormatZahl(x) + "   " + FormatZahl(y); }

std::string Nullzeile(double x)
{
    return FormatZahl(x) + " Nullstelle (bis auf Rechengenauigkeit des Computers)";
}

bool StehtInTabelle(const Liste& Tabelle, const std::string& Zeile)
{
    // The search is for a substring, so a row counts as present even when it is only part of a
    // longer line.
    return joinLines(Tabelle, "\r\n", LastLineEnd::Follows).find(Zeile) != std::string::npos;
}

std::string Kreiszeile(double x, const std::string& Farbe)
{
    // The number is written without an exponent, so the term language reads x back unchanged.
    return "Kreis  " + ZahlTextOhneExponent(x) + " 0 1/10 " + Farbe;
}
