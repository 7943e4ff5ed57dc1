// SPDX-License-Identifier: GPL-3.0-or-later
// TermWert (compiled once per term) against the text walk it replaced, two
// bytecode evaluators in double (muparser, fparser) and the same terms
// written as native long double code, the lower limit.
// Every iteration sweeps the 801 sample points of a default screen curve
// (x = k/50, k = -400..400); the table at the end gives time per call.
#include "evaluator/mathKern.h"
#include "tests/evaluator/reference/DirectEvaluator.h"

#include <benchmark/benchmark.h>
#include <fparser.hh>
#include <muParser.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Times several ways of evaluating the same terms over one sweep of sample points. Each registered
// run pairs an evaluator name with a term, and each run function evaluates all Punkte points once
// per iteration; proAufruf then turns the iteration rate into time per call. Tabelle collects
// every run's CPU time under its term and evaluator while results are reported and prints the
// comparison table at the end, so it has to be the reporter handed to RunSpecifiedBenchmarks.
// Registration and the table both read the one static list from terme().
constexpr int Punkte = 801;

// One term spelled for each evaluator that reads it, plus a hand-written extended version; the
// eigen text is also the row key of the final table.
struct Term {
    std::string eigen;    // the term language
    std::string muparser; // int -> floor, Pi -> _pi
    std::string fparser;  // int -> floor, Pi -> pi
    // The capture-less lambdas in terme() convert to this plain function pointer.
    Extended (*nativ)(Extended x);
};

constexpr Extended Pi = std::numbers::pi_v<Extended>;

const std::vector<Term>& terme()
{
    static const std::vector<Term> t = {
        {"x^2-3", "x^2-3", "x^2-3", [](Extended x) { return x * x - 3; }},
        {"1/3*x^3-3*x", "1/3*x^3-3*x", "1/3*x^3-3*x",
         [](Extended x) { return 1.0L / 3 * (x * x * x) - 3 * x; }},
        {"1/50*exp(abs(x))*sin(Pi/2*x)", "1/50*exp(abs(x))*sin(_pi/2*x)",
         "1/50*exp(abs(x))*sin(pi/2*x)",
         [](Extended x) { return 1.0L / 50 * std::exp(std::fabs(x)) * std::sin(Pi / 2 * x); }},
        {"3*(x/2+1/3-int(x/2+1/3))", "3*(x/2+1/3-floor(x/2+1/3))", "3*(x/2+1/3-floor(x/2+1/3))",
         [](Extended x) { return 3 * (x / 2 + 1.0L / 3 - std::floor(x / 2 + 1.0L / 3)); }},
        {"x/(x+1)/(x-1)", "x/(x+1)/(x-1)", "x/(x+1)/(x-1)",
         [](Extended x) { return x / (x + 1) / (x - 1); }},
        {"sin(x)  - x*cos(x)", "sin(x)  - x*cos(x)", "sin(x)  - x*cos(x)",
         [](Extended x) { return std::sin(x) - x * std::cos(x); }},
    };
    return t;
}

// Maps k = 0, 400 and 800 to x = -8, 0 and 8, in steps of 1/50.
Extended stelle(int k) { return static_cast<Extended>(k - 400) / 50; }

void proAufruf(benchmark::State& state)
{
    // The counter holds Punkte per iteration; as an iteration-invariant rate it becomes calls per
    // second, and the inversion turns that into seconds per call.
    state.counters["ns/Aufruf"] = benchmark::Counter(
        Punkte, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void eigen(benchmark::State& state, const Term& t)
{
    for (auto _ : state) {
        for (int k = 0; k < Punkte; ++k)
            benchmark::DoNotOptimize(TermWert(t.eigen, stelle(k)));
    }
    proAufruf(state);
}

void direkt(benchmark::State& state, const Term& t)
{
    for (auto _ : state) {
        for (int k = 0; k < Punkte; ++k)
            benchmark::DoNotOptimize(directTermWert(t.eigen, stelle(k)));
    }
    proAufruf(state);
}

void muparser(benchmark::State& state, const Term& t)
{
    double x = 0;
    mu::Parser p;
    // x is bound by address, so writing it before each Eval sets the point.
    p.DefineVar("x", &x);
    // The muparser spelling of the terms writes int as floor, which is defined here.
    p.DefineFun("floor", [](double v) { return std::floor(v); });
    p.SetExpr(t.muparser);
    for (auto _ : state) {
        for (int k = 0; k < Punkte; ++k) {
            x = static_cast<double>(stelle(k));
            benchmark::DoNotOptimize(p.Eval());
        }
    }
    proAufruf(state);
}

void fparser(benchmark::State& state, const Term& t)
{
    FunctionParser p;
    p.AddConstant("pi", std::numbers::pi);
    // A non-negative result is the position of a parse error; the run is then skipped with the
    // parser's message.
    if (p.Parse(t.fparser, "x") >= 0) {
        state.SkipWithError(p.ErrorMsg());
        return;
    }
    // Optimizing happens once, outside the timed loop.
    p.Optimize();
    for (auto _ : state) {
        for (int k = 0; k < Punkte; ++k) {
            const double x = static_cast<double>(stelle(k));
            benchmark::DoNotOptimize(p.Eval(&x));
        }
    }
    proAufruf(state);
}

void nativ(benchmark::State& state, const Term& t)
{
    for (auto _ : state) {
        for (int k = 0; k < Punkte; ++k) {
            Extended x = stelle(k);
            // Hiding x from the optimizer keeps the native term from being folded or hoisted out
            // of the loop.
            benchmark::DoNotOptimize(x);
            benchmark::DoNotOptimize(t.nativ(x));
        }
    }
    proAufruf(state);
}

// Prints as usual, and at the end a table of CPU ns per call (the median
// when repeated) with the ratios of TermWert to native code and the double
// evaluators, and of the text walk to TermWert.
class Tabelle : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            // Without repetitions every run is a plain iteration and is kept; with them only the
            // median aggregate is used, and a later run of the same name overwrites an earlier
            // entry.
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median")
                continue;
            const std::string name = r.run_name.function_name;
            // Splits at the first slash only: "direct/x/(x+1)/(x-1)" gives column "direct" and
            // term "x/(x+1)/(x-1)".
            const auto schnitt = name.find('/');
            // CPU time: other jobs on a shared machine distort wall time.
            const double ns = r.GetAdjustedCPUTime() / Punkte;
            zeiten_[name.substr(schnitt + 1)][name.substr(0, schnitt)] = ns;
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const char* const spalten[] = {"TermWert", "direct", "muparser", "fparser", "native"};
        std::printf("\n%-29s", "term");
        for (const char* s : spalten)
            std::printf(" %9s", s);
        std::printf(" %9s %9s %9s %9s\n", "/native", "/muparser", "/fparser", "direct/");
        double produkt[4] = {1, 1, 1, 1};
        int anzahl = 0;
        for (const Term& t : terme()) {
            auto& z = zeiten_[t.eigen];
            // A term missing any column, for example when a filter left some runs out, gets no
            // row, so the ratios and means use complete rows only.
            if (std::any_of(std::begin(spalten), std::end(spalten),
                            [&](const char* s) { return !z.count(s); }))
                continue;
            std::printf("%-29s", t.eigen.c_str());
            for (const char* s : spalten)
                std::printf(" %9.1f", z[s]);
            // The order matches the four ratio headings printed above.
            const double verhaeltnis[4] = {
                z["TermWert"] / z["native"], z["TermWert"] / z["muparser"],
                z["TermWert"] / z["fparser"], z["direct"] / z["TermWert"]};
            for (int i = 0; i < 4; ++i) {
                std::printf(" %9.2f", verhaeltnis[i]);
                produkt[i] *= verhaeltnis[i];
            }
            std::printf("\n");
            ++anzahl;
        }
        if (anzahl > 0) {
            // Fifty blanks span the five time columns of ten characters each, so the means stand
            // under the four ratio columns.
            std::printf("%-29s%50s", "geometric mean", "");
            for (const double p : produkt)
                std::printf(" %9.2f", std::pow(p, 1.0 / anzahl));
            std::printf("\n");
        }
        std::printf("(CPU ns per call over the %d points of a curve; TermWert is the compiled\n"
                    "evaluator, direct the text walk it replaced, muparser and fparser compute\n"
                    "in double)\n",
                    Punkte);
    }

private:
    std::map<std::string, std::map<std::string, double>> zeiten_;
};

} // namespace

int main(int argc, char** argv)
{
    for (const Term& t : terme()) {
        benchmark::RegisterBenchmark(("TermWert/" + t.eigen).c_str(), eigen, t);
        benchmark::RegisterBenchmark(("direct/" + t.eigen).c_str(), direkt, t);
        benchmark::RegisterBenchmark(("muparser/" + t.eigen).c_str(), muparser, t);
        benchmark::RegisterBenchmark(("fparser/" + t.eigen).c_str(), fparser, t);
        benchmark::RegisterBenchmark(("native/" + t.eigen).c_str(), nativ, t);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Tabelle tabelle;
    // The table takes the place of the console reporter, printing the usual output and then its
    // own summary.
    benchmark::RunSpecifiedBenchmarks(&tabelle);
    benchmark::Shutdown();
    return 0;
}
