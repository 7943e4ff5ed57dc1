// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says of the graph, for the lines a drawing puts on it.
#include "plot/Beschreibung.h"
#include "plot/Zeichenfolge.h"

#include <gtest/gtest.h>

namespace {

// The lines a drawing of the main window puts on the graph.
std::vector<GezeichneteLinie> Gezeichnet(const Liste& Liste, const std::string& Term, bool Alle,
                                         bool Ableitung)
{
    // Keeps of each drawing step only whether it is a derivative and its line, the pair the
    // description is built from.
    std::vector<GezeichneteLinie> Linien;
    for (const ZeichenSchritt& S : Zeichenfolge(Liste, Term, Alle, Ableitung, false))
        Linien.push_back({S.Ableitung, S.Zeile});
    return Linien;
}

} // namespace

// An empty list of lines gives the bare word Schaubild.
TEST(SchaubildBeschreibung, NamesEveryLineDrawn)
{
    // One function line and two circles: the function is named f without a number, so the
    // numbering counts functions only and circles are quoted as typed.
    const Liste Bisektion{"x^2-3", "Kreis  1 0 1/10 ", "Kreis  1,5 0 1/10 clred"};
    const struct {
        const char* name;
        std::vector<GezeichneteLinie> linien;
        std::string beschreibung;
    } Faelle[] = {
        {"nothing drawn yet", {}, "Schaubild"},
        {"the term", Gezeichnet({"x^2"}, "1/3*x^3-3*x", false, false),
         "Schaubild von f(x)=1/3*x^3-3*x"},
        {"the term as typed, interval and blanks kept", Gezeichnet({}, " x^2 [0;2]", false, false),
         "Schaubild von f(x)= x^2 [0;2]"},
        {"with its derivative", Gezeichnet({}, "x^3", false, true),
         "Schaubild von f(x)=x^3 und f'(x)"},
        {"a list", Gezeichnet({"x^2", "x+1", "sin(x)"}, "x^2", true, false),
         "Schaubild von f1(x)=x^2, f2(x)=x+1, f3(x)=sin(x)"},
        {"a list with derivatives", Gezeichnet({"x^2", "x"}, "x^2", true, true),
         "Schaubild von f1(x)=x^2 und f1'(x), f2(x)=x und f2'(x)"},
        {"circles count as no function", Gezeichnet(Bisektion, "x^2-3", true, false),
         "Schaubild von f(x)=x^2-3, Kreis  1 0 1/10 , Kreis  1,5 0 1/10 clred"},
        {"a circle's derivative says nothing", Gezeichnet(Bisektion, "x^2-3", true, true),
         "Schaubild von f(x)=x^2-3 und f'(x), Kreis  1 0 1/10 , Kreis  1,5 0 1/10 clred"},
        {"a derivative whose line is still to come", {{true, "x^2"}}, "Schaubild"},
        {"a derivative belongs to the line just after it",
         {{true, "x^2"}, {false, "x"}, {false, "x^2"}},
         "Schaubild von f1(x)=x, f2(x)=x^2"},
        {"one line drawn twice", {{false, "x"}, {false, "x"}}, "Schaubild von f1(x)=x, f2(x)=x"},
    };
    // A derivative entry is named after the function line before it; with no line before it, as in
    // the cases with the derivative first, it is left out, and a line drawn twice is numbered
    // twice.
    for (const auto& Fall : Faelle)
        EXPECT_EQ(SchaubildBeschreibung(Fall.linien), Fall.beschreibung) << Fall.name;
}
