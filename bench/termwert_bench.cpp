// TermWert against muparser (compiled once, evaluated per point) and against
// the same terms written as native long double code, the lower limit.
// Every iteration sweeps the 801 sample points of a default screen curve
// (x = k/50, k = -400..400); the table at the end gives time per call.
#include "evaluator/mathKern.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int Punkte = 801;

struct Term {
    std::string eigen;    // the term language
    std::string muparser; // int -> floor, Pi -> _pi
    Extended (*nativ)(Extended x);
};

constexpr Extended Pi = std::numbers::pi_v<Extended>;

const std::vector<Term>& terme()
{
    static const std::vector<Term> t = {
        {"x^2-3", "x^2-3", [](Extended x) { return x * x - 3; }},
        {"1/3*x^3-3*x", "1/3*x^3-3*x", [](Extended x) { return 1.0L / 3 * (x * x * x) - 3 * x; }},
        {"1/50*exp(abs(x))*sin(Pi/2*x)", "1/50*exp(abs(x))*sin(_pi/2*x)",
         [](Extended x) { return 1.0L / 50 * std::exp(std::fabs(x)) * std::sin(Pi / 2 * x); }},
        {"3*(x/2+1/3-int(x/2+1/3))", "3*(x/2+1/3-floor(x/2+1/3))",
         [](Extended x) { return 3 * (x / 2 + 1.0L / 3 - std::floor(x / 2 + 1.0L / 3)); }},
        {"x/(x+1)/(x-1)", "x/(x+1)/(x-1)", [](Extended x) { return x / (x + 1) / (x - 1); }},
        {"sin(x)  - x*cos(x)", "sin(x)  - x*cos(x)",
         [](Extended x) { return std::sin(x) - x * std::cos(x); }},
    };
    return t;
}

Extended stelle(int k) { return static_cast<Extended>(k - 400) / 50; }

void proAufruf(benchmark::State& state)
{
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

void muparser(benchmark::State& state, const Term& t)
{
    double x = 0;
    mu::Parser p;
    p.DefineVar("x", &x);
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

void nativ(benchmark::State& state, const Term& t)
{
    for (auto _ : state) {
        for (int k = 0; k < Punkte; ++k) {
            Extended x = stelle(k);
            benchmark::DoNotOptimize(x);
            benchmark::DoNotOptimize(t.nativ(x));
        }
    }
    proAufruf(state);
}

// Prints as usual, and at the end a table of CPU ns per call (the median
// when repeated) with the ratios of TermWert to muparser and to native code.
class Tabelle : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median")
                continue;
            const std::string name = r.run_name.function_name;
            const auto schnitt = name.find('/');
            // CPU time: other jobs on a shared machine distort wall time.
            const double ns = r.GetAdjustedCPUTime() / Punkte;
            zeiten_[name.substr(schnitt + 1)][name.substr(0, schnitt)] = ns;
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-30s %10s %10s %10s %10s %10s\n", "term", "TermWert", "muparser", "native",
                    "/muparser", "/native");
        for (const Term& t : terme()) {
            auto& z = zeiten_[t.eigen];
            if (!z.count("TermWert") || !z.count("muparser") || !z.count("native"))
                continue;
            std::printf("%-30s %10.1f %10.1f %10.1f %10.1f %10.1f\n", t.eigen.c_str(),
                        z["TermWert"], z["muparser"], z["native"], z["TermWert"] / z["muparser"],
                        z["TermWert"] / z["native"]);
        }
        std::printf("(CPU ns per call, over the %d points of a curve)\n", Punkte);
    }

private:
    std::map<std::string, std::map<std::string, double>> zeiten_;
};

} // namespace

int main(int argc, char** argv)
{
    for (const Term& t : terme()) {
        benchmark::RegisterBenchmark(("TermWert/" + t.eigen).c_str(), eigen, t);
        benchmark::RegisterBenchmark(("muparser/" + t.eigen).c_str(), muparser, t);
        benchmark::RegisterBenchmark(("native/" + t.eigen).c_str(), nativ, t);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Tabelle tabelle;
    benchmark::RunSpecifiedBenchmarks(&tabelle);
    benchmark::Shutdown();
    return 0;
}
