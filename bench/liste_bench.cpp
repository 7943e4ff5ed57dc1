// SPDX-License-Identifier: GPL-3.0-or-later
// The function list at sizes no class will reach but a file can: merging a
// term, starting the main window until it is usable, and Enter in the term
// field with "Alle" off (merge, save, one curve, the main window back), for
// lists of 1,000 to 100,000 lines and a list file of 50 MB. Run for example:
//   build/bench/liste_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "contracts/Funktionsliste.h"
#include "contracts/ListenDatei.h"
#include "main/Unit1.h"
#include "plot/Unit2.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t FuenfzigMB = 50'000'000;

// Distinct lines of about 11 bytes: 100,000 of them make a file of 1.3 MB.
Liste listeMit(std::size_t zeilen)
{
    Liste L;
    L.reserve(zeilen);
    for (std::size_t i = 0; i < zeilen; ++i)
        L.push_back("x^2+" + std::to_string(i) + "*x");
    return L;
}

// As many such lines as fill the given number of bytes.
Liste listeVonBytes(std::size_t bytes)
{
    Liste L;
    for (std::size_t summe = 0, i = 0; summe < bytes; ++i) {
        L.push_back("1/3*x^3-3*x+" + std::to_string(i));
        summe += L.back().size() + 2;
    }
    return L;
}

// A program folder of its own with the list file beside the program.
class Ordner {
public:
    explicit Ordner(const Liste& L) :
        wurzel_(fs::temp_directory_path() / ("liste-bench-" + std::to_string(::getpid())))
    {
        fs::remove_all(wurzel_);
        fs::create_directories(wurzel_ / "programm");
        orte = {(wurzel_ / "programm" / "schaubild").string(),
                (wurzel_ / "konfiguration").string()};
        sicherungen = (wurzel_ / "daten" / "schaubild").string();
        std::ofstream(ListenDatei(orte.Programmdatei), std::ios::binary) << ListenBytes(L);
    }
    ~Ordner() { fs::remove_all(wurzel_); }

    ListenOrte orte;
    std::string sicherungen;

private:
    fs::path wurzel_;
};

struct Fenster {
    Fenster(const ListenOrte& orte, const std::string& sicherungen) :
        form1(orte, sicherungen), form2(form1)
    {
        form1.Form2 = &form2;
        form1.show();
        if (!QTest::qWaitForWindowExposed(&form1))
            std::abort();
        QCoreApplication::processEvents();
    }
    TForm1 form1;
    TForm2 form2;
};

void BM_ListeErgaenzt(benchmark::State& state)
{
    const Liste alt = listeMit(std::size_t(state.range(0)));
    const std::string term = alt[alt.size() / 2];
    for (auto _ : state)
        benchmark::DoNotOptimize(ListeErgaenzt(alt, term));
    state.counters["Zeilen"] = double(alt.size());
}

// From creating the windows until the main window has painted: the list is
// loaded, the combo box filled, the term field set.
void start(benchmark::State& state, const Liste& L)
{
    Ordner ordner(L);
    for (auto _ : state) {
        auto fenster = std::make_unique<Fenster>(ordner.orte, ordner.sicherungen);
        state.PauseTiming();
        fenster.reset();
        state.ResumeTiming();
    }
    state.counters["Zeilen"] = double(L.size());
    state.counters["MB"] = double(ListenBytes(L).size()) / 1e6;
}

// Two terms of the list in turn, so every Enter moves a line to the top and
// the list is saved each time.
void enter(benchmark::State& state, const Liste& L)
{
    Ordner ordner(L);
    Fenster fenster(ordner.orte, ordner.sicherungen);
    const QString terme[] = {QString::fromStdString(L[L.size() / 2]),
                             QString::fromStdString(L[L.size() / 3])};
    int n = 0;
    for (auto _ : state) {
        fenster.form1.ComboBox1->setEditText(terme[n++ % 2]);
        QTest::keyClick(fenster.form1.ComboBox1, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    state.counters["Zeilen"] = double(L.size());
}

void BM_Start(benchmark::State& state) { start(state, listeMit(std::size_t(state.range(0)))); }
void BM_Enter(benchmark::State& state) { enter(state, listeMit(std::size_t(state.range(0)))); }
void BM_Start50MB(benchmark::State& state) { start(state, listeVonBytes(FuenfzigMB)); }
void BM_Enter50MB(benchmark::State& state) { enter(state, listeVonBytes(FuenfzigMB)); }

} // namespace

BENCHMARK(BM_ListeErgaenzt)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Start)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Enter)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Start50MB)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Enter50MB)->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
