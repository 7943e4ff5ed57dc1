// SPDX-License-Identifier: GPL-3.0-or-later
// Which lines a drawing shows, in which order, and which one has the caption.
#include "plot/Zeichenfolge.h"

#include <gtest/gtest.h>

#include <ostream>

// gtest prints a failing ZeichenSchritt with this overload. Each flag is shown only when set, as
// in {Ableitung "x^2" erste MitTerm}, so a wrong step in a long expected sequence can be picked
// out by eye.
void PrintTo(const ZeichenSchritt& s, std::ostream* os)
{
    *os << "{" << (s.Ableitung ? "Ableitung " : "") << '"' << s.Zeile << '"'
        << (s.ErsteListenzeile ? " erste" : "") << (s.MitTerm ? " MitTerm" : "") << "}";
}

namespace {

// One case holds the list and the typed term, then the three flags in the order Zeichenfolge takes
// them (all lines, derivative, caption), then the steps it must return.
struct Fall {
    const char* name;
    Liste liste;
    std::string term;
    bool alle;
    bool ableitung;
    bool mitText;
    // Each expected step reads {Ableitung, Zeile, ErsteListenzeile, MitTerm}, the same order
    // PrintTo writes them in.
    std::vector<ZeichenSchritt> folge;
};

} // namespace

TEST(Zeichenfolge, LinesOrderDerivativesAndCaption)
{
    // Shared by most cases. With alle false the list is ignored and only the term is drawn; with
    // alle true the term ("egal") is ignored and the list is drawn instead.
    const Liste xx2{"x", "x^2"};
    const Fall faelle[] = {
        {"term alone", xx2, "x^3", false, false, false, {{false, "x^3", false, false}}},
        {"term with derivative first",
         xx2,
         "x^3",
         false,
         true,
         false,
         {{true, "x^3", false, false}, {false, "x^3", false, false}}},
        {"term with caption", xx2, "x^3", false, false, true, {{false, "x^3", false, true}}},
        {"caption on the line, not on its derivative",
         xx2,
         "x^3",
         false,
         true,
         true,
         {{true, "x^3", false, false}, {false, "x^3", false, true}}},
        {"term kept as typed, also blank",
         xx2,
         "  ",
         false,
         false,
         false,
         {{false, "  ", false, false}}},
        {"all lines, first marked",
         xx2,
         "egal",
         true,
         false,
         false,
         {{false, "x", true, false}, {false, "x^2", false, false}}},
        {"all lines, each derivative before its line",
         xx2,
         "egal",
         true,
         true,
         false,
         {{true, "x", true, false},
          {false, "x", true, false},
          {true, "x^2", false, false},
          {false, "x^2", false, false}}},
        {"all lines, caption once with the first line",
         xx2,
         "egal",
         true,
         true,
         true,
         {{true, "x", true, false},
          {false, "x", true, true},
          {true, "x^2", false, false},
          {false, "x^2", false, false}}},
        {"all lines of an empty list: nothing", {}, "x", true, true, true, {}},
        {"without all, an empty list still draws the term",
         {},
         "x",
         false,
         false,
         false,
         {{false, "x", false, false}}},
        {"duplicate lines stay",
         {"x", "x"},
         "",
         true,
         false,
         true,
         {{false, "x", true, true}, {false, "x", false, false}}},
    };
    // The case name follows each failure, because the loop runs every case in one test.
    for (const auto& f : faelle)
        EXPECT_EQ(Zeichenfolge(f.liste, f.term, f.alle, f.ableitung, f.mitText), f.folge) << f.name;
}

// Only a plain line that is first in the list is light blue on screen; derivatives and later lines
// are black. On paper a derivative gets pen 1 and a line pen 2, and the caption flag changes
// neither.
TEST(Zeichenfolge, ScreenColourAndPaperPenOfEachStep)
{
    struct Schritt {
        ZeichenSchritt schritt;
        TColor bildschirm;
        int papier;
    };
    const Schritt schritte[] = {
        {{false, "x", true, false}, RGB(117, 207, 255), 2},
        {{true, "x", true, false}, clBlack, 1},
        {{false, "x^2", false, true}, clBlack, 2},
        {{true, "x^2", false, false}, clBlack, 1},
    };
    for (const auto& s : schritte) {
        SCOPED_TRACE(testing::PrintToString(s.schritt));
        EXPECT_EQ(BildschirmFarbe(s.schritt), s.bildschirm);
        EXPECT_EQ(StiftBreiteAufPapier(s.schritt), s.papier);
    }
}
