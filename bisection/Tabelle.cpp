#include "bisection/Tabelle.h"

#include "bisection/FormatZahl.h"
#include "evaluator/mathKern.h"
#include "platform/DecimalSeparator.h"

#include <algorithm>
#include <charconv>
#include <cmath>

const std::string Kopfzeile = "      x                 f(x)        ";
const std::string Trennlinie(65, '\x97');

bool BeginntMitKopf(const Liste& Tabelle)
{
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
    std::string Text;
    for (const std::string& z : Tabelle)
        Text += z + "\r\n";
    return Text.find(Zeile) != std::string::npos;
}

std::string Kreiszahl(double x)
{
    if (x == 0)
        return "0";
    // Enough for the exact expansion of every double.
    char Puffer[1500];
    std::string Text;
    for (int Stellen = 0; Stellen <= 1074; ++Stellen) {
        const auto Ende =
            std::to_chars(Puffer, Puffer + sizeof Puffer, x, std::chars_format::fixed, Stellen).ptr;
        Text.assign(Puffer, Ende);
        std::replace(Text.begin(), Text.end(), '.', decimalSeparator());
        if (static_cast<double>(ZahlWert(Text)) == x)
            break;
    }
    return Text;
}

std::string Kreiszeile(double x, const std::string& Farbe)
{
    return "Kreis  " + Kreiszahl(x) + " 0 1/10 " + Farbe;
}
