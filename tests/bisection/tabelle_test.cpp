// SPDX-License-Identifier: GPL-3.0-or-later
#include "bisection/AlsDouble.h"
#include "bisection/Tabelle.h"
#include "evaluator/mathKern.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

// The header is 36 characters of column titles and the rule is 65 copies of one byte. NeueTabelle
// puts both in front of one value row for each start value, with the start value and its f value
// as arguments.
TEST(Tabelle, HeaderIsTheColumnTitlesAndARuleOfEmDashes)
{
    EXPECT_EQ(Kopfzeile, "      x                 f(x)        ");
    EXPECT_EQ(Kopfzeile.size(), 36u);
    EXPECT_EQ(Trennlinie, std::string(65, '\x97'));
    EXPECT_EQ(NeueTabelle(1, -2, 2, 1),
              (Liste{Kopfzeile, Trennlinie, "                1                   -  2   ",
                     "                2                      1   "}));
}

TEST(Tabelle, BeginsWithTheHeaderOnlyWhenBothLinesLeadExactly)
{
    struct Fall {
        Liste tabelle;
        bool kopf;
    };
    // Only an exact match of the first two lines counts. One extra blank, a leading empty line or
    // the swapped order all give false, as does any table with fewer than two lines.
    const Fall faelle[] = {
        {{}, false},
        {{Kopfzeile}, false},
        {{Kopfzeile, Trennlinie}, true},
        {{Kopfzeile, Trennlinie, "x"}, true},
        {{"", Kopfzeile, Trennlinie}, false},
        {{Kopfzeile + " ", Trennlinie}, false},
        {{Trennlinie, Kopfzeile}, false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(BeginntMitKopf(f.tabelle), f.kopf) << f.tabelle.size();
}

TEST(Tabelle, RowsAndZeroRows)
{
    // A value row is 43 characters wide. A zero row puts the fixed text after the formatted x
    // instead of a function value.
    EXPECT_EQ(Wertzeile(1.5, -0.75), "              1,5                -  0,75   ");
    EXPECT_EQ(Wertzeile(1.5, -0.75).size(), 43u);
    EXPECT_EQ(Nullzeile(2),
              "                2    Nullstelle (bis auf Rechengenauigkeit des Computers)");
}

TEST(Tabelle, RowStandsInTheTextAlsoAsPartOfALine)
{
    const Liste tabelle = {Kopfzeile, Trennlinie, Wertzeile(1, -2), Wertzeile(2, 1)};
    // StehtInTabelle matches substrings, so the tail "2   " of a row is found; an empty table
    // contains nothing.
    EXPECT_TRUE(StehtInTabelle(tabelle, Wertzeile(2, 1)));
    EXPECT_TRUE(StehtInTabelle(tabelle, "2   "));
    EXPECT_FALSE(StehtInTabelle(tabelle, Wertzeile(1.5, -0.75)));
    EXPECT_FALSE(StehtInTabelle({}, Wertzeile(1, -2)));
}

TEST(Kreiszeile, CircleLineOfATinyMidpointHasItsCentreThere)
{
    const std::string zeile = Kreiszeile(0.00001, "clred");
    // Kreiszeile writes the centre in fixed notation, then the y value 0, the radius 1/10 and the
    // colour. With an empty colour, the blank in front of it stays.
    EXPECT_EQ(zeile, "Kreis  0,00001 0 1/10 clred");
    // The general number text would have put the circle at 1 - 5.
    EXPECT_EQ(ZahlText(0.00001), "1E-5");
    EXPECT_EQ(ZahlWert("1E-5"), -4);
    EXPECT_EQ(Kreiszeile(2, ""), "Kreis  2 0 1/10 ");
}

TEST(AlsDouble, KeepsValuesOfTheDoubleRangeAndEndsTheCommandBeyondIt)
{
    // Values inside the double range come back as their cast. 1e-4000L lies outside it only by
    // being too small, and passes as the cast 0.
    for (const Extended w : {0.0L, -0.0L, 1.5L, static_cast<Extended>(DBL_MAX),
                             -static_cast<Extended>(DBL_MAX), 1e-4000L})
        EXPECT_EQ(AlsDouble(w), static_cast<double>(w)) << static_cast<double>(w);

    // Any size beyond DBL_MAX, infinity included, throws PlatformError with the overflow message.
    for (const Extended w : {1e309L, -1e309L, 2 * static_cast<Extended>(DBL_MAX), 1e4000L,
                             std::numeric_limits<Extended>::infinity()}) {
        try {
            AlsDouble(w);
            ADD_FAILURE() << "no error for " << static_cast<long double>(w);
        } catch (const PlatformError& fehler) {
            EXPECT_EQ(std::string(fehler.what()),
                      "Gleitkomma\xFC"
                      "berlauf");
        }
    }
}
