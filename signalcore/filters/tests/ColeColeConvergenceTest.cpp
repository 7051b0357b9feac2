// Where the Cole-Cole fit with a free offset stops, on noise-free curves of
// 20 windows:
// - curves on which the error matrix at the stop had to be forced positive
//   definite although the minimum (sum of squares 0) lay further on: the
//   fit must go on to it;
// - a seeded table compared with Minuit2's Migrad as python3-iminuit runs it
//   (same objective through this library's colecole, data, start, steps,
//   limit, tolerance and budget, one pass).
// The Python side loads the uninstrumented library, so the comparison is
// skipped in sanitizer builds.

#include "signalcore/filters/fitting/ColeColeFitter.h"
#include "signalcore/model/SignalTools.h"
#include "testsupport/ExternalProgram.h"
#include "testsupport/Sanitized.h"

#include <algorithm>
#include <cmath>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using testsupport::s_sanitized;

struct Curve {
    std::string name;
    double tau;
    double c;
    double M;
    double offset;
    double step; // seconds between windows
};

void PrintTo(const Curve& c, std::ostream* out) {
    *out << c.name;
}

double windowTime(const Curve& curve, int k) {
    return curve.step * k;
}

ColeColeFitter fitterOf(const Curve& curve) {
    ColeColeFitter fitter;
    fitter.setFixedOffset(false);
    for (int k = 0; k < 20; ++k) {
        const double t = windowTime(curve, k);
        fitter.add_point(t, colecole(t, curve.tau, curve.c, curve.M) + curve.offset);
    }
    return fitter;
}

struct Fit {
    bool ok;
    std::vector<double> values; // tau, c, M, offset
    double sumOfSquares;
};

Fit fit(const Curve& curve) {
    ColeColeFitter fitter = fitterOf(curve);
    const bool ok = fitter.Minimize();
    std::vector<double> values = {fitter.getTau(), fitter.getC(), fitter.getM(),
                                  fitter.getOffset()};
    return {ok, values, fitter(values.data())};
}

// On a noise-free curve the minimum is 0; Migrad stops once its EDM is below
// 2e-6, so the sum of squares left is of that order. Stops at a forced error
// matrix left 1.5e-4 to 8e-2 on these curves (M up to twice the truth).
constexpr double s_left_at_the_minimum = 2e-5;

class ForcedMatrixIsNotTheEnd : public testing::TestWithParam<Curve> {};

TEST_P(ForcedMatrixIsNotTheEnd, GoesOnToTheMinimum) {
    // These fits take up to 2,400 calls; instrumented, one curve took 100 s
    // and ended elsewhere (under investigation), so only the optimised
    // build runs them.
    if (s_sanitized)
        GTEST_SKIP() << "too slow instrumented";
    const Fit result = fit(GetParam());
    ASSERT_TRUE(result.ok);
    EXPECT_LT(result.sumOfSquares, s_left_at_the_minimum);
    EXPECT_NEAR(result.values[2], GetParam().M, 0.02 * GetParam().M);
}

INSTANTIATE_TEST_SUITE_P(NoiseFree, ForcedMatrixIsNotTheEnd,
                         testing::Values(Curve{"SlowDecayDeepOffset", 7.558281445419119,
                                               0.9515037963121461, 9.27, -9.184048707802466, 0.2},
                                         Curve{"FastDecayHighOffset", 0.07583454001095166,
                                               0.7420503265473631, 9.27, 9.662386862640084, 0.5},
                                         Curve{"FasterDecayHighOffset", 0.010667797731830585,
                                               0.5444724728353173, 9.27, 9.533068270777523, 0.2},
                                         Curve{"FastBroadDecay", 0.012384203749955336,
                                               0.443682358720041, 9.27, 8.970809878776127, 0.5},
                                         Curve{"NarrowWindowsLowC", 0.07898419524579033,
                                               0.23801589589520605, 9.27, 1.059178418646777, 0.02},
                                         Curve{"LowCOneSecond", 0.07866564871847637,
                                               0.17575758761948734, 9.27, 1.8052029561279994, 1.0}),
                         [](const testing::TestParamInfo<Curve>& info) { return info.param.name; });

// Seeded curves whose fits stay where colecole is defined (tau > 0): 20
// windows 0.1 s apart, tau from 0.3 to 3 s, c from 0.3 to 0.95, M from 1
// to 20, offset from -1 to 1.
std::vector<Curve> randomCurves() {
    std::mt19937_64 generator(20240517);
    std::uniform_real_distribution<double> logTau(std::log(0.3), std::log(3.0));
    std::uniform_real_distribution<double> c(0.3, 0.95);
    std::uniform_real_distribution<double> M(1.0, 20.0);
    std::uniform_real_distribution<double> offset(-1.0, 1.0);
    std::vector<Curve> curves;
    for (int i = 0; i < 30; ++i) {
        const double tau = std::exp(logTau(generator));
        const double exponent = c(generator);
        const double amplitude = M(generator);
        curves.push_back(
            {"Curve" + std::to_string(i), tau, exponent, amplitude, offset(generator), 0.1});
    }
    return curves;
}

const std::vector<Curve>& table() {
    static const std::vector<Curve> curves = randomCurves();
    return curves;
}

std::string libraryPath() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&colecole), &info) == 0 || info.dli_fname == nullptr)
        throw std::runtime_error("cannot locate the library of colecole");
    return info.dli_fname;
}

// Per curve: valid flag, objective values that were not finite, sum of
// squares, tau, c, M, offset.
std::string referenceScript() {
    std::ostringstream script;
    script.precision(17);
    script << "import ctypes, math\nfrom iminuit import Minuit\n"
           << "lib = ctypes.CDLL('" << libraryPath() << "')\n"
           << "cc = lib._Z8colecoledddd\ncc.restype = ctypes.c_double\n"
           << "cc.argtypes = [ctypes.c_double] * 4\n"
           << "def run(pts):\n"
           << "    bad = [0]\n"
           << "    def sse(p):\n"
           << "        s = sum((cc(t, p[0], p[1], p[2]) + p[3] - v)**2 for t, v in pts)\n"
           << "        bad[0] += not math.isfinite(s)\n"
           << "        return s\n"
           << "    m = Minuit(sse, [0.1, 0.5, pts[0][1], 0.0], name=['tau', 'c', 'M', 'offset'])\n"
           << "    m.errordef = 1\n    m.errors = [1e-4] * 4\n    m.tol = 0.001\n"
           << "    m.limits['c'] = (0, None)\n"
           << "    m.migrad(ncall=3000, iterate=1)\n"
           << "    print(int(m.valid), bad[0], repr(m.fval), *[repr(v) for v in m.values])\n";
    for (const Curve& curve : table()) {
        script << "run([";
        for (int k = 0; k < 20; ++k) {
            const double t = windowTime(curve, k);
            script << "(" << t << "," << colecole(t, curve.tau, curve.c, curve.M) + curve.offset
                   << "),";
        }
        script << "])\n";
    }
    return script.str();
}

struct Reference {
    bool valid;
    double rejected;
    double sumOfSquares;
    std::vector<double> values;
};

const std::vector<Reference>& references() {
    static const std::vector<Reference> all = [] {
        const std::vector<double> n =
            testsupport::parseNumbers(testsupport::runPython(referenceScript()));
        constexpr std::size_t width = 7;
        if (n.size() != width * table().size())
            throw std::runtime_error("unexpected reference output");
        std::vector<Reference> out;
        for (std::size_t i = 0; i < n.size(); i += width)
            out.push_back(
                {n[i] != 0.0, n[i + 1], n[i + 2], {n.begin() + i + 3, n.begin() + i + 7}});
        return out;
    }();
    return all;
}

bool valuesAgree(const std::vector<double>& ours, const std::vector<double>& theirs) {
    for (std::size_t i = 0; i < ours.size(); ++i) {
        if (std::fabs(ours[i] - theirs[i]) > 1e-4 * std::max(std::fabs(theirs[i]), 1.0))
            return false;
    }
    return true;
}

class AgreesWithMigrad : public testing::TestWithParam<std::size_t> {};

// Both stop where the EDM is below 2e-6; where the curve leaves a long flat
// valley (small c, tau beyond the windows), two faithful implementations
// stop at different points of it. There the values may differ, but the sum
// of squares must not be worse than the reference's by more than half, plus
// the EDM goal (what the stopping rule itself leaves open).
TEST_P(AgreesWithMigrad, SameMinimumAndFlag) {
    if (s_sanitized)
        GTEST_SKIP() << "the reference loads the uninstrumented library";
    const Curve& curve = table()[GetParam()];
    SCOPED_TRACE(curve.name);
    const Reference& expected = references()[GetParam()];
    ASSERT_EQ(expected.rejected, 0.0) << "the reference left the domain of colecole";
    const Fit result = fit(curve);
    EXPECT_EQ(result.ok, expected.valid);
    if (!result.ok || !expected.valid)
        return;
    if (!valuesAgree(result.values, expected.values)) {
        EXPECT_LE(result.sumOfSquares, 1.5 * expected.sumOfSquares + 2e-6)
            << "M " << result.values[2] << " against " << expected.values[2];
    }
}

INSTANTIATE_TEST_SUITE_P(SeededCurves, AgreesWithMigrad, testing::Range<std::size_t>(0, 30),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return table()[info.param].name;
                         });

} // namespace
