// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeBisectionWindow.h"
#include "bisection/Lupe.h"
#include "platform/PlatformError.h"
#include "tests/support/FakeHauptfenster.h"

#include <gtest/gtest.h>

// Lupenstufe returns the largest step of 1, 5, 10, 50, ... 5000000 that lies strictly below a, so
// 5 gives 1 and 5.5 gives 5. Values of 1 and below come back unchanged, 0 and negatives included,
// and 5000000 caps every larger input.
TEST(Lupenstufe, RoundsDownToAStepOfTheSeriesTakingNoStepEqualToA)
{
    struct Fall {
        double a;
        double stufe;
    };
    const Fall faelle[] = {
        {0.8, 0.8},
        {1, 1},
        {1.0000001, 1},
        {4, 1},
        {5, 1},
        {5.5, 5},
        {8, 5},
        {10, 5},
        {10.5, 10},
        {50, 10},
        {51, 50},
        {100, 50},
        {101, 100},
        {500, 100},
        {501, 500},
        {1000, 500},
        {1001, 1000},
        {5000, 1000},
        {5001, 5000},
        {10000, 5000},
        {10001, 10000},
        {50000, 10000},
        {50001, 50000},
        {100000, 50000},
        {100001, 100000},
        {500000, 100000},
        {500001, 500000},
        {1000000, 500000},
        {1000001, 1000000},
        {5000000, 1000000},
        {5000001, 5000000},
        {1e300, 5000000},
        {0, 0},
        {-3, -3},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Lupenstufe(f.a), f.stufe) << f.a;
}

// AufRaster floors m * e and divides by e again. With e = 5 and m = -1.75, floor(-8.75) = -9 gives
// -1.8; with e = 0.8 and m = 2.5, 2 / 0.8 gives 2.5. EXPECT_DOUBLE_EQ allows for the few ulps the
// division may cost.
TEST(AufRaster, TakesTheLargestMultipleOfOneOverENotAboveM)
{
    struct Fall {
        double e;
        double m;
        double raster;
    };
    const Fall faelle[] = {
        {1, 1.5, 1},      {5, 1.75, 1.6},  {50, 1.71875, 1.7},
        {5, -1.75, -1.8}, {0.8, 2.5, 2.5}, {1, -0.5, -1},
        {1, -2, -2},      {10, 0, 0},      {5000000, 1.0000000005, 1},
    };
    for (const Fall& f : faelle)
        EXPECT_DOUBLE_EQ(AufRaster(f.e, f.m), f.raster) << f.e << " " << f.m;
}

// Each test fills the two start fields of the bisection fake, then reads the unit lengths, the
// centre and the recorded drawings back from the main-window fake.
class LupeTest : public testing::Test {
protected:
    void starte(const std::string& x1, const std::string& x2)
    {
        form4.Setzen(Feld::EStart1, x1);
        form4.Setzen(Feld::EStart2, x2);
    }

    FakeBisectionWindow form4;
    FakeHauptfenster form1;
    // The "Lupe" button as Sender.
    const SenderArt lupe = SenderArt::Objekt;
};

// The cases fit ELEx = Lupenstufe(4 / |x2 - x1|), ELEy = Lupenstufe(4 / |f(x2) - f(x1)|) and Ex0 =
// AufRaster(ELEx, (x1 + x2) / 2). For 1,5 and 2, 4 / 0.5 = 8 gives 5; f differs by 1.75, so 4 /
// 1.75 gives 1; and the centre 1.75 lands on 1.6. Reversed start values give the same result as
// ordered ones.
TEST_F(LupeTest, SetsUnitLengthsAndCentreAndDrawsWithTheButtonAsSender)
{
    struct Fall {
        std::string x1, x2, ELEx, ELEy, Ex0;
    };
    const Fall faelle[] = {
        {"1", "2", "1", "1", "1"},
        {"1,5", "2", "5", "1", "1,6"},
        {"1,6875", "1,75", "50", "10", "1,7"},
        {"-2", "-1,5", "5", "1", "-1,8"},
        {"0", "5", "0,8", "0,16", "2,5"},
        {"1", "1,000000001", "5000000", "5000000", "1"},
        {"2", "1", "1", "1", "1"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.x1 + " " + f.x2);
        // form1 is reset for each case so that the drawings and the show count start from zero.
        form1 = FakeHauptfenster();
        form1.Term = "x^2-3";
        form1.Ey0 = "7";
        form1.Zeilen = {"x^2-3", "Kreis  1 0 1/10 clred"};
        starte(f.x1, f.x2);
        Lupe(form4, form1, lupe);
        EXPECT_EQ(form1.ELEx, f.ELEx);
        EXPECT_EQ(form1.ELEy, f.ELEy);
        EXPECT_EQ(form1.Ex0, f.Ex0);
        EXPECT_EQ(form1.Ey0, "7");
        ASSERT_EQ(form1.drawings.size(), 1u);
        EXPECT_EQ(form1.drawings[0].Sender, lupe);
        EXPECT_EQ(form1.drawings[0].ELEx, f.ELEx);
        EXPECT_EQ(form1.drawings[0].Zeilen, (Liste{"x^2-3", "Kreis  1 0 1/10 clred"}));
        EXPECT_TRUE(form1.visible);
        EXPECT_EQ(form1.shown, 1);
    }
    // Lupe reads the start fields without writing them, so the last case's x1 is still there, and
    // it leaves the table alone.
    EXPECT_EQ(form4.Text(Feld::EStart1), "2");
    EXPECT_TRUE(form4.table.empty());
}

TEST_F(LupeTest, EqualStartValuesOrEqualFunctionValuesChangeNothing)
{
    struct Fall {
        std::string x1, x2;
    };
    // "abc" reads as 0 without a message, like an empty field.
    const Fall faelle[] = {{"3", "3"}, {"-1", "1"}, {"abc", ""}, {"1,5", "1.5"}, {"", "0"}};
    // -1 and 1 give the same f = -2, and "abc", "" and "0" all read as 0. The unit lengths keep 1,
    // the centre keeps 0, and no drawing or message appears.
    for (const Fall& f : faelle) {
        form1 = FakeHauptfenster();
        form1.Term = "x^2-3";
        starte(f.x1, f.x2);
        Lupe(form4, form1, lupe);
        EXPECT_EQ(form1.ELEx, "1") << f.x1 << " " << f.x2;
        EXPECT_EQ(form1.ELEy, "1");
        EXPECT_EQ(form1.Ex0, "0");
        EXPECT_TRUE(form1.drawings.empty());
        EXPECT_EQ(form1.shown, 0);
        EXPECT_TRUE(form4.messages.empty());
    }
}

TEST_F(LupeTest, ValueBeyondTheDoubleRangeEndsItBeforeAnyFieldChanges)
{
    struct Fall {
        std::string term, x1, x2;
    };
    // exp(800) and 10^400 lie beyond the double range, whether they come from x1 or from x2. The
    // PlatformError leaves ELEx, ELEy and Ex0 at their defaults, so the range check runs before
    // any of them is written.
    const Fall faelle[] = {
        {"exp(x)", "1", "800"},
        {"exp(x)", "800", "1"},
        {"x", "1", "10^400"},
    };
    for (const Fall& f : faelle) {
        form1 = FakeHauptfenster();
        form1.Term = f.term;
        starte(f.x1, f.x2);
        EXPECT_THROW(Lupe(form4, form1, lupe), PlatformError) << f.term << " " << f.x2;
        EXPECT_EQ(form1.ELEx, "1");
        EXPECT_EQ(form1.ELEy, "1");
        EXPECT_EQ(form1.Ex0, "0");
        EXPECT_TRUE(form1.drawings.empty());
    }
}

// The general number text would write "4E-5", which the term language reads
// as 4 - 5: the axes would come out mirrored.
TEST_F(LupeTest, WritesSmallAndLargeValuesWithoutExponent)
{
    struct Fall {
        std::string term, x1, x2, ELEx, ELEy, Ex0;
    };
    // In the first case 4 / 100000 = 0.00004 is below 1 and so kept, and the centre 50000 is a
    // whole multiple of 1 / 0.00004. For 1E300 the width 4E-300 is written with 300 decimal places
    // and the centre 5E299 with all its integer digits.
    const std::string vierE300 = "0," + std::string(299, '0') + "4";
    const Fall faelle[] = {
        {"x-50000", "0", "100000", "0,00004", "0,00004", "50000"},
        {"x", "0", "1E300", vierE300, vierE300, "49999999999999995" + std::string(283, '0')},
        // The centre on a grid of 1/5000000.
        {"x", "0,0000003", "0,0000004", "5000000", "5000000", "0,0000002"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term + " " + f.x1 + " " + f.x2);
        form1 = FakeHauptfenster();
        form1.Term = f.term;
        starte(f.x1, f.x2);
        Lupe(form4, form1, lupe);
        EXPECT_EQ(form1.ELEx, f.ELEx);
        EXPECT_EQ(form1.ELEy, f.ELEy);
        EXPECT_EQ(form1.Ex0, f.Ex0);
        // FehlerText is cleared first, so an empty text afterwards shows that reading the unit
        // texts back raised no error.
        FehlerText.clear();
        EXPECT_GT(ZahlWert(form1.ELEx), 0);
        EXPECT_GT(ZahlWert(form1.ELEy), 0);
        EXPECT_EQ(FehlerText, "");
        EXPECT_EQ(form1.drawings.size(), 1u);
    }
}

// With sqrt, f(4) = 2 and f(4.5) ≈ 2.1213. Then 4 / 0.5 = 8 gives ELEx 5, 4 / 0.1213 ≈ 33 gives
// ELEy 10, and the centre 4.25 floors to 4.2 on the grid of 1/5.
TEST_F(LupeTest, ComputesWithTheAliasesTheGraphDraws)
{
    form1.Term = "sqrt(x)";
    starte("4", "4,5");
    Lupe(form4, form1, lupe);
    EXPECT_EQ(form1.ELEx, "5");
    EXPECT_EQ(form1.ELEy, "10");
    EXPECT_EQ(form1.Ex0, "4,2");
    EXPECT_EQ(form1.drawings.size(), 1u);
}

TEST_F(LupeTest, TermTooLongForTheEvaluatorEndsItWithItsMessage)
{
    // One x plus 500 times "+0" makes 1001 characters, one more than the limit named in the
    // message.
    form1.Term = "x";
    for (int i = 0; i < 500; ++i)
        form1.Term += "+0";
    starte("1", "2");
    try {
        Lupe(form4, form1, lupe);
        ADD_FAILURE() << "no error";
    } catch (const PlatformError& fehler) {
        EXPECT_EQ(std::string(fehler.what()), "Term zu lang (mehr als 1000 Zeichen)");
    }
    EXPECT_EQ(form1.ELEx, "1");
    EXPECT_EQ(form1.ELEy, "1");
    EXPECT_EQ(form1.Ex0, "0");
    EXPECT_TRUE(form1.drawings.empty());

    // Equal start values stop it before the term is evaluated.
    starte("3", "3");
    EXPECT_NO_THROW(Lupe(form4, form1, lupe));
}
