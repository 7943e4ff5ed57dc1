// SPDX-License-Identifier: GPL-3.0-or-later
#include "bisection/Beispiele.h"

namespace {

using Art = BeispielSchritt::Art;
using beispiel::folge;
using beispiel::liste;
using beispiel::schalter;
using beispiel::schritt;
using beispiel::startwerte;
using beispiel::text;

// BeispielVorbereiten. The opening replaces the list with the term alone;
// emptying it before would only save an empty list on the way.
const Beispiel Vorbereiten = {
    text(Art::LEx, "1"), text(Art::LEy, "1"),   text(Art::X0, "0"),
    text(Art::Y0, "0"),  schritt(Art::Oeffnen),
};

const Beispiel Beispiel2 = folge({
    {text(Art::Term, "1/8*x^4-2*x^2-x+1")},
    Vorbereiten,
    {startwerte("-4", "-3")},
});

} // namespace

const std::array<Beispiel, 5>& HalbierungsBeispiele()
{
    static const std::array<Beispiel, 5> b = {
        folge({{text(Art::Term, "x^2 - 3")}, Vorbereiten, {startwerte("1", "2")}}),
        Beispiel2,
        folge({Beispiel2, {startwerte("-0,1", "1")}}),
        // First the curves whose intersections are sought, then the term
        // whose zeros they are.
        folge({
            Vorbereiten,
            {
                text(Art::LEx, "1/5"),
                text(Art::LEy, "1/5"),
                text(Art::Term, ""),
                liste({"x", "tan(x)"}),
                schalter(Art::Alle, true),
                schritt(Art::NurZeichnen),
                text(
                    Art::Meldung,
                    "Die Schnittpunkte der Kurven y=x und y=tan(x) sollen bestimmt werden. Dazu "
                    "wird die Gleichung x=tan(x)=sin(x)/cos(x) umgeformt in sin(x) - x*cos(x) = 0"),
                text(Art::Term, "sin(x)  - x*cos(x)"),
            },
            Vorbereiten,
            {text(Art::LEx, "1/10"), text(Art::LEy, "1/10"), schritt(Art::Oeffnen),
             startwerte("13", "15")},
        }),
        folge({{text(Art::Term, "sin(x) - 2*x*cos(x)")}, Vorbereiten}),
    };
    return b;
}
