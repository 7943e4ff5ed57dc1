// SPDX-License-Identifier: GPL-3.0-or-later
#include "bisection/Beispiele.h"

namespace {

using Art = BeispielSchritt::Art;
using beispiel::Folge;
using beispiel::Schalter;
using beispiel::Schritt;
using beispiel::Startwerte;
using beispiel::Text;
using beispiel::Zeilen;

// BeispielVorbereiten. The opening replaces the list with the term alone;
// emptying it before would only save an empty list on the way.
const Beispiel Vorbereiten = {
    Text(Art::LEx, "1"), Text(Art::LEy, "1"),   Text(Art::X0, "0"),
    Text(Art::Y0, "0"),  Schritt(Art::Oeffnen),
};

const Beispiel Beispiel2 = Folge({
    {Text(Art::Term, "1/8*x^4-2*x^2-x+1")},
    Vorbereiten,
    {Startwerte("-4", "-3")},
});

} // namespace

const std::array<Beispiel, 5>& HalbierungsBeispiele()
{
    static const std::array<Beispiel, 5> b = {
        Folge({{Text(Art::Term, "x^2 - 3")}, Vorbereiten, {Startwerte("1", "2")}}),
        Beispiel2,
        Folge({Beispiel2, {Startwerte("-0,1", "1")}}),
        // First the curves whose intersections are sought, then the term
        // whose zeros they are.
        Folge({
            Vorbereiten,
            {
                Text(Art::LEx, "1/5"),
                Text(Art::LEy, "1/5"),
                Text(Art::Term, ""),
                Zeilen({"x", "tan(x)"}),
                Schalter(Art::Alle, true),
                Schritt(Art::NurZeichnen),
                Text(
                    Art::Meldung,
                    "Die Schnittpunkte der Kurven y=x und y=tan(x) sollen bestimmt werden. Dazu "
                    "wird die Gleichung x=tan(x)=sin(x)/cos(x) umgeformt in sin(x) - x*cos(x) = 0"),
                Text(Art::Term, "sin(x)  - x*cos(x)"),
            },
            Vorbereiten,
            {Text(Art::LEx, "1/10"), Text(Art::LEy, "1/10"), Schritt(Art::Oeffnen),
             Startwerte("13", "15")},
        }),
        Folge({{Text(Art::Term, "sin(x) - 2*x*cos(x)")}, Vorbereiten}),
    };
    return b;
}
