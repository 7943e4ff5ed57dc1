// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/Beispiele.h"

namespace {

using Art = BeispielSchritt::Art;
using beispiel::liste;
using beispiel::schalter;
using beispiel::schritt;
using beispiel::text;

// The remark after the Gauss example: ten blanks, then why floor is not truncation.
const char* const GaussHinweis =
    "\r          (Schneidet man die Nachkommastellen einfach ab, erh\xE4lt man f\xE4lschlich "
    "int(-4,1) = -4.)";

} // namespace

const Beispiel& BeispielMitAbleitung()
{
    static const Beispiel b = {
        schritt(Art::ObenLinks),
        schalter(Art::Ableitung, true),
        schalter(Art::Alle, false),
        text(Art::Term, "x/(x+1)/(x-1)"),
        text(Art::LEx, "1"),
        text(Art::LEy, "1"),
        text(Art::X0, "0"),
        text(Art::Y0, "0"),
        schritt(Art::Zeichnen),
        text(Art::Meldung,
             "Das K\xE4stchen \"auch Ableitung\" ist aktiviert.\rSie sehen das "
             "Schaubild der Ableitung in roter Farbe."),
    };
    return b;
}

const Beispiel& BeispielLaengeneinheiten()
{
    static const Beispiel b = {
        schalter(Art::Ableitung, true),
        schalter(Art::Alle, false),
        text(Art::Term, "1/50*exp(abs(x))*sin(Pi/2*x)"),
        text(Art::LEx, "1/2"),
        text(Art::LEy, "2"),
        schritt(Art::Zeichnen),
        text(Art::Meldung,
             "Die L\xE4ngeneinheit auf der x-Achse ist nun 0,5 cm, auf der y-Achse 2cm.\rZuerst "
             "LEx \xE4ndern, dann erst -falls n\xF6tig- LEy!\r(Bei Abschlu\xDF mit der "
             "Eingabetaste bei LEx wird LEy angepa\xDFt)."),
    };
    return b;
}

const Beispiel& BeispielTangens()
{
    static const Beispiel b = {
        schalter(Art::Ableitung, true), schalter(Art::Alle, false),
        text(Art::Term, "tan(Pi*x)"),   text(Art::LEx, "2"),
        text(Art::LEy, "1/2"),          schritt(Art::Zeichnen),
    };
    return b;
}

const Beispiel& BeispielGaussKlammer()
{
    static const Beispiel b = {
        text(Art::Term, "3*(x/2+1/3-int(x/2+1/3))"),
        schalter(Art::Alle, false),
        text(Art::LEx, "1"),
        text(Art::LEy, "1"),
        schritt(Art::Zeichnen),
        text(Art::Meldung,
             std::string("Die Gau\xDF'sche Klammerfunktion hei\xDFt hier "
                         "int(x).\rDef.: int(x) = gr\xF6\xDFte ganze Zahl kleiner "
                         "oder gleich x.\rBsp.: int(4,9) = 4 und hier int(-4,1) "
                         "= - 5.") +
                 GaussHinweis),
    };
    return b;
}

const Beispiel& BeispielListe()
{
    static const Beispiel b = {
        text(Art::Term, ""),
        schalter(Art::Alle, true),
        liste({"x", "x^2", "x^3", "x^4", "x^5", "1/x", "1/x^2"}),
        schritt(Art::Zeichnen),
        schritt(Art::Listeneditor),
        text(Art::Meldung,
             "Das K\xE4stchen \"Alle\" ist nun aktiviert.\rNun werden alle Funktionen der Liste "
             "gezeichnet.\rWenn Sie die Liste aufklappen sehen sie die Terme, deren Schaubilder "
             "hier gezeichnet sind.\rSie k\xF6nnen einzelne Funktione ausw\xE4hlen und -\"Alle\" "
             "deaktiviert\"- einzeln zeigen.\r\r\xDC"
             "ber Men\xFC  \"Datei|Liste...\" k\xF6nnen Sie Funktionen hinzuf\xFCgen oder "
             "entfernen\rund Ihre Liste abspeichern."),
    };
    return b;
}

const Beispiel& BeispielAbschnittweise()
{
    static const Beispiel b = {
        text(Art::Term, ""),
        liste({"-1/x [-6,5;-1]", "-x [-1;1]", "-1/x [1;5,5]"}),
        schalter(Art::Alle, true),
        schritt(Art::Zeichnen),
        schritt(Art::Listeneditor),
        text(Art::Meldung,
             "Hinter dem Funktionsterm kann das Intervall [a;b], auf dem \rdie "
             "Funktion definiert ist, angegeben werden.\rIn der Liste sind die "
             "Abschnitte der Funktion angegeben."),
    };
    return b;
}

const Beispiel& BeispielM76()
{
    static const Beispiel b = {
        text(Art::Term, "x/(x-6)/(x-8) + 5"),
        schalter(Art::Alle, false),
        text(Art::LEx, "1"),
        text(Art::LEy, "1/4"),
        text(Art::X0, "7"),
        text(Art::Y0, "6"),
        schritt(Art::Zeichnen),
    };
    return b;
}
