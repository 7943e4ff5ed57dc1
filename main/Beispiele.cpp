// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/Beispiele.h"
#include "platform/Cp1252Literal.h"

namespace {

using Art = BeispielSchritt::Art;
using beispiel::Schalter;
using beispiel::Schritt;
using beispiel::Text;
using beispiel::Zeilen;

// The remark after the Gauss example: ten blanks, then why floor is not truncation.
const char* const GaussHinweis =
    "\r          (Schneidet man die Nachkommastellen einfach ab, erhält man fälschlich "
    "int(-4,1) = -4.)"_cp1252;

} // namespace

const Beispiel& BeispielMitAbleitung()
{
    // A function-local static is built once, on the first call, and lives until the program ends,
    // so the returned reference stays valid for every later call.
    static const Beispiel b = {
        Schritt(Art::ObenLinks),
        Schalter(Art::Ableitung, true),
        Schalter(Art::Alle, false),
        Text(Art::Term, "x/(x+1)/(x-1)"),
        Text(Art::LEx, "1"),
        Text(Art::LEy, "1"),
        Text(Art::X0, "0"),
        Text(Art::Y0, "0"),
        Schritt(Art::Zeichnen),
        Text(Art::Meldung,
             "Das Kästchen \"auch Ableitung\" ist aktiviert.\rSie sehen das "
             "Schaubild der Ableitung in roter Farbe."_cp1252),
    };
    return b;
}

const Beispiel& BeispielLaengeneinheiten()
{
    static const Beispiel b = {
        Schalter(Art::Ableitung, true),
        Schalter(Art::Alle, false),
        Text(Art::Term, "1/50*exp(abs(x))*sin(Pi/2*x)"),
        Text(Art::LEx, "1/2"),
        Text(Art::LEy, "2"),
        Schritt(Art::Zeichnen),
        Text(Art::Meldung,
             "Die Längeneinheit auf der x-Achse ist nun 0,5 cm, auf der y-Achse 2cm.\rZuerst "
             "LEx ändern, dann erst -falls nötig- LEy!\r(Bei Abschluß mit der "
             "Eingabetaste bei LEx wird LEy angepaßt)."_cp1252),
    };
    return b;
}

const Beispiel& BeispielTangens()
{
    // tan(Pi*x) has poles at every x = k + 1/2, such as 0.5 and 1.5, and so shows the steps
    // jumping between its branches.
    static const Beispiel b = {
        Schalter(Art::Ableitung, true), Schalter(Art::Alle, false),
        Text(Art::Term, "tan(Pi*x)"),   Text(Art::LEx, "2"),
        Text(Art::LEy, "1/2"),          Schritt(Art::Zeichnen),
    };
    return b;
}

const Beispiel& BeispielGaussKlammer()
{
    // The term is three times the fractional part of x/2+1/3 and is taken with int as floor. At x
    // = 0 it gives 3*(1/3-0) = 1. At x = -1, x/2+1/3 = -1/6, int gives -1, and 3*(-1/6+1) = 2.5,
    // so the graph is a sawtooth from 0 to 3 with period 2.
    static const Beispiel b = {
        Text(Art::Term, "3*(x/2+1/3-int(x/2+1/3))"),
        Schalter(Art::Alle, false),
        Text(Art::LEx, "1"),
        Text(Art::LEy, "1"),
        Schritt(Art::Zeichnen),
        Text(Art::Meldung,
             std::string("Die Gauß'sche Klammerfunktion heißt hier "
                         "int(x).\rDef.: int(x) = größte ganze Zahl kleiner "
                         "oder gleich x.\rBsp.: int(4,9) = 4 und hier int(-4,1) "
                         "= - 5."_cp1252) +
                 GaussHinweis),
    };
    return b;
}

const Beispiel& BeispielListe()
{
    // Term is emptied, and the seven powers and reciprocals are given as the list's lines, with
    // Alle set.
    static const Beispiel b = {
        Text(Art::Term, ""),
        Schalter(Art::Alle, true),
        Zeilen({"x", "x^2", "x^3", "x^4", "x^5", "1/x", "1/x^2"}),
        Schritt(Art::Zeichnen),
        Schritt(Art::Listeneditor),
        Text(Art::Meldung,
             "Das Kästchen \"Alle\" ist nun aktiviert.\rNun werden alle Funktionen der Liste "
             "gezeichnet.\rWenn Sie die Liste aufklappen sehen sie die Terme, deren Schaubilder "
             "hier gezeichnet sind.\rSie können einzelne Funktione auswählen und -\"Alle\" "
             "deaktiviert\"- einzeln zeigen.\r\rÜber Menü  \"Datei|Liste...\" können Sie "
             "Funktionen hinzufügen oder "
             "entfernen\rund Ihre Liste abspeichern."_cp1252),
    };
    return b;
}

const Beispiel& BeispielAbschnittweise()
{
    static const Beispiel b = {
        Text(Art::Term, ""),
        Zeilen({"-1/x [-6,5;-1]", "-x [-1;1]", "-1/x [1;5,5]"}),
        Schalter(Art::Alle, true),
        Schritt(Art::Zeichnen),
        Schritt(Art::Listeneditor),
        Text(Art::Meldung,
             "Hinter dem Funktionsterm kann das Intervall [a;b], auf dem \rdie "
             "Funktion definiert ist, angegeben werden.\rIn der Liste sind die "
             "Abschnitte der Funktion angegeben."),
    };
    return b;
}

const Beispiel& BeispielM76()
{
    // The term has poles at x = 6 and x = 8. X0 7 and Y0 6 are set between them, where at x = 7
    // the term gives 7/1/(-1)+5 = -2.
    static const Beispiel b = {
        Text(Art::Term, "x/(x-6)/(x-8) + 5"),
        Schalter(Art::Alle, false),
        Text(Art::LEx, "1"),
        Text(Art::LEy, "1/4"),
        Text(Art::X0, "7"),
        Text(Art::Y0, "6"),
        Schritt(Art::Zeichnen),
    };
    return b;
}
