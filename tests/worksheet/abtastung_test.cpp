// SPDX-License-Identifier: GPL-3.0-or-later
// Adaptive sampling against exact curves: close to them everywhere, split at
// poles, jumps and undefined points, running beyond the section's edge.
#include "tests/worksheet/Kurvenpruefung.h"
#include "worksheet/Abtastung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace {

constexpr double toleranz = 0.05;

// 1 cm per unit, x from -8 to 8 and y from -6 to 6 on a picture whose
// section starts 10 mm from its corner.
const Abbildung zentimeter{{90, 70}, 10, 10, 10, 130};

KurvenFunktion Ueberall(ExakteKurve f)
{
    return [f](double x) -> std::optional<double> { return f(x); };
}

Abtastung Abtasten(const KurvenFunktion& f, double von = -8, double bis = 8,
                   const Abbildung& a = zentimeter)
{
    return KurveAbtasten(f, a, von, bis, {toleranz, toleranz});
}

double X(Punkt p, const Abbildung& a = zentimeter) { return (p.x - a.ursprung.x) / a.mmJeEinheitX; }
double Y(Punkt p, const Abbildung& a = zentimeter) { return (p.y - a.ursprung.y) / a.mmJeEinheitY; }

} // namespace

TEST(Abtastung, SmoothCurvesStayWithinTheTolerance)
{
    struct Fall {
        const char* name;
        ExakteKurve f;
        Abbildung a;
    };
    // Half a centimetre across, 3 cm up: curves of other slopes on paper.
    const Abbildung gestaucht{{50, 100}, 5, 30, 10, 190};
    const Fall faelle[] = {
        {"cubic", [](double x) { return x * x * x / 3 - 3 * x; }, zentimeter},
        {"fast sine", [](double x) { return std::sin(20 * x) / 20; }, zentimeter},
        {"exponential", [](double x) { return std::exp(x); }, zentimeter},
        {"steep parabola", [](double x) { return 5 * x * x - 4; }, zentimeter},
        {"cubic, other scales", [](double x) { return x * x * x / 3 - 3 * x; }, gestaucht},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Abtastung a = Abtasten(Ueberall(fall.f), -8, 8, fall.a);
        ASSERT_FALSE(a.stuecke.empty());
        for (const auto& stueck : a.stuecke) {
            EXPECT_LE(GroessteAbweichung(stueck, fall.f, fall.a), toleranz);
            for (const Punkt& p : stueck)
                EXPECT_NEAR(Y(p, fall.a), fall.f(X(p, fall.a)), 1e-9);
        }
    }
}

TEST(Abtastung, BothEndsExact)
{
    const Abtastung a = Abtasten(Ueberall([](double x) { return x * x; }), -2, 1.5);
    ASSERT_EQ(a.stuecke.size(), 1u);
    EXPECT_EQ(X(a.stuecke.front().front()), -2);
    EXPECT_DOUBLE_EQ(X(a.stuecke.front().back()), 1.5);
}

TEST(Abtastung, PolesSplitAndRunBeyondTheEdge)
{
    const Abtastung kehrwert = Abtasten(Ueberall([](double x) { return 1 / x; }));
    ASSERT_EQ(kehrwert.stuecke.size(), 2u);
    for (const auto& stueck : kehrwert.stuecke) {
        const bool links = X(stueck.front()) < 0;
        for (const Punkt& p : stueck)
            EXPECT_EQ(X(p) < 0, links);
    }
    // Up to and beyond the edges at y = -6 and y = 6, not stopped short.
    EXPECT_LT(Y(kehrwert.stuecke[0].back()), -6);
    EXPECT_GT(Y(kehrwert.stuecke[1].front()), 6);

    // tan has its poles at odd multiples of pi/2: six of them in [-8; 8],
    // seven branches.
    const Abtastung tangens = Abtasten(Ueberall([](double x) { return std::tan(x); }));
    ASSERT_EQ(tangens.stuecke.size(), 7u);
    for (std::size_t i = 0; i < tangens.stuecke.size(); ++i) {
        const auto& stueck = tangens.stuecke[i];
        const double zweig = std::floor(X(stueck.front()) / M_PI + 0.5);
        for (const Punkt& p : stueck)
            EXPECT_EQ(std::floor(X(p) / M_PI + 0.5), zweig);
        // The branches at -8 and 8 begin and end there.
        if (i > 0) {
            EXPECT_LT(Y(stueck.front()), -6);
        }
        if (i + 1 < tangens.stuecke.size()) {
            EXPECT_GT(Y(stueck.back()), 6);
        }
        EXPECT_LE(GroessteAbweichung(
                      stueck, [](double x) { return std::tan(x); }, zentimeter),
                  toleranz);
    }
}

TEST(Abtastung, JumpsAreNotJoined)
{
    const Abtastung stufen = Abtasten(Ueberall([](double x) { return std::floor(x); }));
    ASSERT_EQ(stufen.stuecke.size(), 16u);
    for (const auto& stueck : stufen.stuecke) {
        for (const Punkt& p : stueck)
            EXPECT_EQ(Y(p), Y(stueck.front()));
        // Each step as long as it is, to a hair.
        EXPECT_NEAR(X(stueck.back()) - X(stueck.front()), 1, 1e-6);
    }
}

TEST(Abtastung, GapsWhereUndefined)
{
    const auto wurzel = [](double x) -> std::optional<double> {
        if (x < 0)
            return std::nullopt;
        return std::sqrt(x);
    };
    const Abtastung a = Abtasten(wurzel);
    ASSERT_EQ(a.stuecke.size(), 1u);
    EXPECT_TRUE(a.irgendwoDefiniert);
    const Punkt anfang = a.stuecke.front().front();
    EXPECT_GE(X(anfang), 0);
    // It starts at the origin, closer than the tolerance.
    EXPECT_LE(std::hypot(anfang.x - zentimeter.ursprung.x, anfang.y - zentimeter.ursprung.y),
              toleranz);
    EXPECT_LE(GroessteAbweichung(
                  a.stuecke.front(), [](double x) { return std::sqrt(x); }, zentimeter),
              toleranz);

    // Undefined in a hole between two samples: its edges found exactly.
    const auto loch = [](double x) -> std::optional<double> {
        if (x > 1.003 && x < 1.17)
            return std::nullopt;
        return x;
    };
    const Abtastung mitLoch = Abtasten(loch);
    ASSERT_EQ(mitLoch.stuecke.size(), 2u);
    EXPECT_NEAR(X(mitLoch.stuecke[0].back()), 1.003, 1e-6);
    EXPECT_NEAR(X(mitLoch.stuecke[1].front()), 1.17, 1e-6);

    const Abtastung nirgends =
        Abtasten([](double) -> std::optional<double> { return std::nullopt; });
    EXPECT_TRUE(nirgends.stuecke.empty());
    EXPECT_FALSE(nirgends.irgendwoDefiniert);
}

TEST(Abtastung, WildCurvesAreBandsOfBoundedWorkAndSize)
{
    struct Fall {
        const char* name;
        ExakteKurve f;
        double von, bis;
        Abbildung a;
        // Where the curve swings faster than a column: the band reaches its
        // lowest and highest values there.
        double wildVon, wildBis;
    };
    // 4 cm per unit from -1 to 1, as in a worksheet figure of sin(1/x).
    const Abbildung vierCm{{50, 250}, 40, 40, 10, 490};
    // The section at 10^14, where neighbouring doubles lie 0,16 mm apart.
    const double weit = 1e14;
    const Abbildung fern{{10 - (weit - 8) * 10, 70}, 10, 10, 10, 130};
    const Fall faelle[] = {
        {"sin(1/x)", [](double x) { return std::sin(1 / x); }, -1, 1, vierCm, -0.01, 0.01},
        {"sin(10^6*x)", [](double x) { return std::sin(1e6 * x); }, -8, 8, zentimeter, -8, 8},
        {"sin(x^10)", [](double x) { return std::sin(std::pow(x, 10)); }, -8, 8, zentimeter, 3, 8},
        {"sin(x) at 10^14", [](double x) { return std::sin(x); }, weit - 8, weit + 8, fern, 0, 0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        long auswertungen = 0;
        const KurvenFunktion gezaehlt = [&](double x) -> std::optional<double> {
            ++auswertungen;
            return fall.f(x);
        };
        const Abtastung a =
            KurveAbtasten(gezaehlt, fall.a, fall.von, fall.bis, {toleranz, toleranz});
        const double breiteMm = (fall.bis - fall.von) * fall.a.mmJeEinheitX;
        // Bounded work: a few hundred evaluations a millimetre at most.
        EXPECT_LE(auswertungen, 1300 * breiteMm);
        ASSERT_FALSE(a.stuecke.empty());
        std::size_t punkte = 0;
        double tief = 1;
        double hoch = -1;
        for (const auto& stueck : a.stuecke) {
            punkte += stueck.size();
            // At most four points in each column of 0,05 mm, unless they
            // only rise or only fall: a steep stretch as high as it is.
            std::map<long long, std::vector<double>> jeSpalte;
            const double links = fall.a.AufBlatt(fall.von, 0).x;
            for (const Punkt& p : stueck)
                jeSpalte[std::llround(std::floor((p.x - links) / 0.05))].push_back(p.y);
            for (const auto& [spalte, hoehen] : jeSpalte)
                EXPECT_TRUE(hoehen.size() <= 4 || std::is_sorted(hoehen.begin(), hoehen.end()) ||
                            std::is_sorted(hoehen.rbegin(), hoehen.rend()))
                    << "column " << spalte << ": " << hoehen.size() << " points";
            for (const Punkt& p : stueck) {
                const double x = X(p, fall.a);
                if (x >= fall.wildVon && x <= fall.wildBis) {
                    tief = std::fmin(tief, Y(p, fall.a));
                    hoch = std::fmax(hoch, Y(p, fall.a));
                }
            }
        }
        EXPECT_LE(punkte, std::size_t(4 * breiteMm / 0.05 + 100));
        if (fall.wildVon < fall.wildBis) {
            EXPECT_LT(tief, -0.9);
            EXPECT_GT(hoch, 0.9);
        }
    }
}
