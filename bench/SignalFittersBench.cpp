// Cole-Cole fits on a 20-window chargeability curve and on a 1000-point
// decay, with the fitters' OpenMP team of 6 and of 1 thread. Counters:
// fits/s; "calls", the objective evaluations of one fit; "iminuit_ms", the
// time of one fit of the same objective, data, starts, steps and tolerance
// by python3-iminuit (measured once per benchmark, in the same run, the
// model evaluated by this library through ctypes); "speedup", iminuit's
// time over ours.

#include "platform/minimizer/Functor.h"
#include "platform/minimizer/Minuit2Minimizer.h"
#include "signalcore/filters/fitting/ColeColeFitter.h"
#include "signalcore/filters/fitting/FitterThreads.h"
#include "signalcore/model/SignalTools.h"
#include "testsupport/ExternalProgram.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <dlfcn.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Curve = std::vector<std::pair<double, double>>;

Curve coleColeCurve(int count, double step) {
    Curve curve;
    for (int k = 0; k < count; ++k) {
        const double t = step * k;
        curve.emplace_back(t, colecole(t, 1.0, 0.5, 10.0) + 0.01 * std::sin(3.7 * k + 1.0));
    }
    return curve;
}

ColeColeFitter fitterOf(const Curve& curve) {
    ColeColeFitter fitter;
    fitter.reserve_points(curve.size());
    for (const auto& [t, v] : curve)
        fitter.add_point(t, v);
    return fitter;
}

// The objective evaluations of the fit that ColeColeFitter::Minimize runs.
unsigned int callsPerFit(const Curve& curve) {
    Minuit2Minimizer m;
    m.SetMaxFunctionCalls(3000);
    m.SetMaxIterations(30000);
    m.SetTolerance(0.001);
    m.SetFunction(Functor(fitterOf(curve), 4));
    m.SetVariable(0, "tau", 0.1, 1e-4);
    m.SetLowerLimitedVariable(1, "c", 0.5, 1e-4, 0.0);
    m.SetVariable(2, "M", curve.front().second, 1e-4);
    m.SetFixedVariable(3, "offset", 0.0);
    m.Minimize();
    return m.NCalls();
}

std::string libraryPath() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&colecole), &info) == 0 || info.dli_fname == nullptr)
        throw std::runtime_error("cannot locate the library of colecole");
    return info.dli_fname;
}

// Seconds per iminuit fit of the same problem.
double iminuitSecondsPerFit(const Curve& curve, int repeats) {
    std::ostringstream script;
    script.precision(17);
    script << "import ctypes, time\nfrom iminuit import Minuit\n"
           << "lib = ctypes.CDLL('" << libraryPath() << "')\n"
           << "cc = lib._Z8colecoledddd\ncc.restype = ctypes.c_double\n"
           << "cc.argtypes = [ctypes.c_double] * 4\npts = [";
    for (const auto& [t, v] : curve)
        script << "(" << t << "," << v << "),";
    script << "]\n"
           << "def sse(p):\n"
           << "    return sum((cc(t, p[0], p[1], p[2]) + p[3] - v)**2 for t, v in pts)\n"
           << "start = time.perf_counter()\n"
           << "for _ in range(" << repeats << "):\n"
           << "    m = Minuit(sse, [0.1, 0.5, pts[0][1], 0.0])\n"
           << "    m.errordef = 1\n    m.errors = [1e-4] * 4\n    m.tol = 0.001\n"
           << "    m.limits[1] = (0, None)\n    m.fixed[3] = True\n"
           << "    m.migrad(ncall=3000, iterate=1)\n"
           << "print((time.perf_counter() - start) / " << repeats << ")\n";
    return testsupport::parseNumbers(testsupport::runPython(script.str())).at(0);
}

void fitColeCole(benchmark::State& state, const Curve& curve, int iminuitRepeats) {
    FitterThreads::setTeamSize(static_cast<int>(state.range(0)));
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        ColeColeFitter fitter = fitterOf(curve);
        benchmark::DoNotOptimize(fitter.Minimize());
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const double ours = elapsed.count() / static_cast<double>(state.iterations());
    const double seconds = iminuitSecondsPerFit(curve, iminuitRepeats);
    FitterThreads::setTeamSize(FitterThreads::s_default_team_size);
    state.counters["fits/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["calls"] = callsPerFit(curve);
    state.counters["iminuit_ms"] = 1e3 * seconds;
    state.counters["speedup"] = seconds / ours;
}

void BM_ColeColeTwentyWindows(benchmark::State& state) {
    fitColeCole(state, coleColeCurve(20, 0.1), 20);
}

void BM_ColeColeThousandPoints(benchmark::State& state) {
    fitColeCole(state, coleColeCurve(1000, 0.005), 2);
}

} // namespace

BENCHMARK(BM_ColeColeTwentyWindows)
    ->ArgName("threads")
    ->Arg(6)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColeColeThousandPoints)
    ->ArgName("threads")
    ->Arg(6)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
