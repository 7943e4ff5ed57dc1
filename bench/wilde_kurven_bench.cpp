// SPDX-License-Identifier: GPL-3.0-or-later
// Worksheet pictures of curves that swing faster than the eye can follow,
// beside a plain curve on the same section: the whole picture, from the term
// to the PNG's bytes, offscreen. The wild ones should cost at most three
// times the plain one. Run:
//   build/bench/wilde_kurven_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "worksheet/BlattBauen.h"
#include "worksheet/BlattDatei.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <string>

namespace {

void Bild(benchmark::State& state, const std::string& term, const BlattEinstellungen& e)
{
    const std::vector<ZeichenSchritt> schritte{{false, term, false, false}};
    for (auto _ : state) {
        const GebautesBlatt b = BlattBauen(schritte, {}, e, FeinheitFuer(Blattformat::Png));
        const BlattDatei datei = BlattDateiSchreiben(b.blatt, Blattformat::Png);
        benchmark::DoNotOptimize(datei.bytes.data());
        state.counters["bytes"] = double(datei.bytes.size());
    }
}

BlattEinstellungen VierCm()
{
    BlattEinstellungen e;
    e.einheitXcm = e.einheitYcm = 4;
    e.x = Spanne{-1, 1};
    return e;
}

void BM_PlainSine(benchmark::State& s) { Bild(s, "sin(x)", {}); }
void BM_FastSine(benchmark::State& s) { Bild(s, "sin(10^6*x)", {}); }
void BM_SineOfPower(benchmark::State& s) { Bild(s, "sin(x^10)", {}); }
void BM_PlainSineFourCm(benchmark::State& s) { Bild(s, "sin(x)", VierCm()); }
void BM_SineOfReciprocalFourCm(benchmark::State& s) { Bild(s, "sin(1/x)", VierCm()); }

} // namespace

BENCHMARK(BM_PlainSine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FastSine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SineOfPower)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSineFourCm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SineOfReciprocalFourCm)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    char name[] = "wilde_kurven_bench";
    char platformOption[] = "-platform";
    char platform[] = "offscreen";
    char* qtArguments[] = {name, platformOption, platform, nullptr};
    int qtArgumentCount = 3;
    QGuiApplication app(qtArgumentCount, qtArguments);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
