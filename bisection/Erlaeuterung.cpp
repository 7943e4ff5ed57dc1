// SPDX-License-Identifier: GPL-3.0-or-later
#include "bisection/Erlaeuterung.h"
#include "platform/Cp1252Literal.h"

// Holds the explanation of the interval bisection method, followed by the steps for using the
// program, as one entry per line. The lines containing non-ASCII letters carry the _cp1252 literal
// suffix, while the plain ASCII lines need none. The empty entry leaves a blank line between the
// description of the method and the numbered steps.
const Liste Erlaeuterung = {
    "Das Intervallhalbierungs-Verfahren dient dazu, die Nullstellen einer",
    "Funktion näherungsweise zu berechnen."_cp1252,
    "Von zwei Startwerten x1 und x2 ausgehend, bei denen f(x1) und f(x2) ",
    "verschiedenes Vorzeichen haben, wird die Mitte xm=(x1+x2)/2 berechnet.",
    "Je nachdem, ob f(xm) und f(x1) verschiedenes Vorzeichen haben",
    "oder f(xm) und f(x2), werden als neue Startwerte (x1,xm) bzw. (xm,x2)",
    "genommen. Das Intervall, in dem die Nullstelle der stetigen Funktion",
    "liegen muss, wird so immer mehr eingeschränkt."_cp1252,
    "",
    "Wie Funktioniert dieses Programm?",
    "1. Funktion eingeben. Zum Beispiel:",
    "   f(x)= x^2-3",
    "2. Klicke auf \"Intervallhalbierungsverfahren\"",
    "   und suche an Hand des Schaubildes zwei Startwerte, bei denen",
    "   die Funktionswerte verschiedenes Vorzeichen haben. Zum Beispiel:",
    "   Startwerte: 1 und 2 (Man sieht ja f(1) < 0 und f(2) > 0",
    "3. Klicke nun abwechselnd auf \"Berechne Mitte\" und \"Verbessere die Startwerte\".",
};
