// Rosenbrock minimisations from the classic start (-1.2, 1): free and with
// two-sided limits (the sine transform on every call). "calls" is the
// number of objective evaluations per minimisation.

#include "platform/minimizer/Functor.h"
#include "platform/minimizer/Minuit2Minimizer.h"

#include <benchmark/benchmark.h>

namespace {

double rosenbrock(const double* p) {
    return (1.0 - p[0]) * (1.0 - p[0]) + 100.0 * (p[1] - p[0] * p[0]) * (p[1] - p[0] * p[0]);
}

void minimizeRosenbrock(benchmark::State& state, bool limited) {
    unsigned int calls = 0;
    for (auto _ : state) {
        Minuit2Minimizer m;
        m.SetMaxFunctionCalls(3000);
        m.SetTolerance(0.001);
        m.SetFunction(Functor(rosenbrock, 2));
        if (limited) {
            m.SetLimitedVariable(0, "x", -1.2, 1e-4, -5.0, 5.0);
            m.SetLimitedVariable(1, "y", 1.0, 1e-4, -5.0, 5.0);
        } else {
            m.SetVariable(0, "x", -1.2, 1e-4);
            m.SetVariable(1, "y", 1.0, 1e-4);
        }
        benchmark::DoNotOptimize(m.Minimize());
        calls = m.NCalls();
    }
    state.counters["calls"] = calls;
    state.counters["fits/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_RosenbrockFree(benchmark::State& state) {
    minimizeRosenbrock(state, false);
}
void BM_RosenbrockLimited(benchmark::State& state) {
    minimizeRosenbrock(state, true);
}

} // namespace

BENCHMARK(BM_RosenbrockFree);
BENCHMARK(BM_RosenbrockLimited);
