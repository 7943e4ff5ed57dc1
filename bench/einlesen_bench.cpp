// SPDX-License-Identifier: GPL-3.0-or-later
// "Einlesen" in the list editor without its dialog: reading the file, turning
// it into the memo's text and the memo's first paint, offscreen, for files of
// short lines and files of one long line. The limits that refuse a file are
// set where this stays under half a second. Run for example:
//   build/bench/einlesen_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "contracts/EinleseGrenzen.h"
#include "listeditor/ListenText.h"
#include "listeditor/Unit3.h"
#include "platform/Files.h"
#include "tests/support/FakeHauptfenster.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A file of the given size whose lines (ended by CR LF) have the given length.
std::string dateiBytes(std::size_t bytes, std::size_t zeilenlaenge)
{
    std::string text;
    std::string zeile;
    for (std::size_t i = 0; text.size() < bytes; ++i) {
        zeile += "1/3*x^3-3*x+" + std::to_string(i) + "+";
        if (zeile.size() >= zeilenlaenge) {
            zeile.resize(zeilenlaenge);
            text += zeile + "\r\n";
            zeile.clear();
        }
    }
    text.resize(bytes);
    return text;
}

void einlesen(benchmark::State& state, std::size_t zeilenlaenge)
{
    const fs::path pfad =
        fs::temp_directory_path() / ("einlesen-bench-" + std::to_string(::getpid()));
    std::ofstream(pfad, std::ios::binary) << dateiBytes(std::size_t(state.range(0)), zeilenlaenge);
    FakeHauptfenster form1;
    TForm3 form3(form1);
    form3.Listebearbeiten1Click();
    if (!QTest::qWaitForWindowExposed(&form3))
        std::abort();
    for (auto _ : state) {
        const FileContent datei = readFile(pfad.string());
        form3.MemoTextSetzen(MemoTextAusDateiBytes(datei.bytes));
        form3.Memo1->viewport()->repaint();
        QCoreApplication::processEvents();
        state.PauseTiming();
        form3.MemoTextSetzen({});
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    fs::remove(pfad);
    state.counters["KB"] = double(state.range(0)) / 1000;
}

// Lines of 20 bytes; one line as long as the file; lines as long as the
// longest that "Einlesen" takes.
void BM_KurzeZeilen(benchmark::State& state) { einlesen(state, 20); }
void BM_EineZeile(benchmark::State& state) { einlesen(state, std::size_t(state.range(0))); }
void BM_LaengsteZeilen(benchmark::State& state) { einlesen(state, MaxEinleseZeile); }

} // namespace

BENCHMARK(BM_KurzeZeilen)
    ->Arg(256 << 10)
    ->Arg(512 << 10)
    ->Arg(640 << 10)
    ->Arg(768 << 10)
    ->Arg(1 << 20)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EineZeile)
    ->Arg(16 << 10)
    ->Arg(32 << 10)
    ->Arg(48 << 10)
    ->Arg(64 << 10)
    ->Arg(80 << 10)
    ->Arg(96 << 10)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LaengsteZeilen)
    ->Arg(MaxEinleseBytes)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
