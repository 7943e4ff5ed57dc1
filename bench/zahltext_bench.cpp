// SPDX-License-Identifier: GPL-3.0-or-later
// The number texts built on exact digits, beside the C library's own
// formatting of the same values ("%.15Lg"), which rounds but reads the locale.
// Run for example:
//   build/bench/zahltext_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "evaluator/mathKern.h"
#include "plot/AchsenText.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <limits>
#include <vector>

namespace {

// Values of messages and of the bisection table.
const std::vector<Extended> Werte = {2.0L / 3, -1.5L, 123.456L, 1e19L, 0.00005L, 3.14159265358979L};

void BM_ZahlText(benchmark::State& state)
{
    for (auto _ : state)
        for (const Extended w : Werte)
            benchmark::DoNotOptimize(ZahlText(w));
}
BENCHMARK(BM_ZahlText);

void BM_printf_Lg(benchmark::State& state)
{
    char text[64];
    for (auto _ : state)
        for (const Extended w : Werte) {
            std::snprintf(text, sizeof text, "%.15Lg", w);
            benchmark::DoNotOptimize(text);
        }
}
BENCHMARK(BM_printf_Lg);

// The worst case: the smallest subnormal has 11495 digits.
void BM_ZahlText_Subnormal(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ZahlText(std::numeric_limits<Extended>::denorm_min()));
}
BENCHMARK(BM_ZahlText_Subnormal);

// The 27 labels of one frame with LEx = 10 and M(0,123|0).
void BM_AchsenText_Rahmen(benchmark::State& state)
{
    const Extended sx = 1.0L / 10;
    const Extended uNull = -0.123L * 10;
    for (auto _ : state) {
        for (int j = -8; j <= 8; ++j)
            if (j != 0)
                benchmark::DoNotOptimize(AchsenText((j - uNull) * sx, sx));
        for (int j = -5; j <= 6; ++j)
            if (j != 0)
                benchmark::DoNotOptimize(AchsenText(j, 1));
    }
}
BENCHMARK(BM_AchsenText_Rahmen);

} // namespace

BENCHMARK_MAIN();
