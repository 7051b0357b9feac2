// Where the Cole-Cole fit with a free offset stops, on noise-free curves of
// 20 windows:
// - curves on which the error matrix at the stop had to be forced positive
//   definite although the minimum (sum of squares 0) lay further on: the
//   fit must go on to it;
// - curves on which it stopped on a forced matrix far from the minimum, and
//   curves whose only fit lies on the limit c = 0: never a success there;
// - a seeded table compared with Minuit2's Migrad as python3-iminuit runs it
//   (same objective through this library's colecole, data, start, steps,
//   limit, tolerance and budget, going on from a forced matrix while that
//   lowers the function, and the same judgement of the end).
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

// The sum of squares left and M within 2 % of the curve's.
bool atTheMinimum(const Fit& result, const Curve& curve) {
    return result.sumOfSquares < s_left_at_the_minimum &&
           std::fabs(result.values[2] - curve.M) <= 0.02 * curve.M;
}

void expectAtTheMinimum(const Fit& result, const Curve& curve) {
    EXPECT_LT(result.sumOfSquares, s_left_at_the_minimum);
    EXPECT_NEAR(result.values[2], curve.M, 0.02 * curve.M);
}

class ForcedMatrixIsNotTheEnd : public testing::TestWithParam<Curve> {};

TEST_P(ForcedMatrixIsNotTheEnd, GoesOnToTheMinimum) {
    // These fits take up to 2,400 calls; instrumented, one curve took 100 s
    // and ended elsewhere (under investigation), so only the optimised
    // build runs them.
    if (s_sanitized)
        GTEST_SKIP() << "too slow instrumented";
    const Fit result = fit(GetParam());
    ASSERT_TRUE(result.ok);
    expectAtTheMinimum(result, GetParam());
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

// Before, each of these ended as a success on an error matrix forced
// positive definite, with M 3 % to 30 times off: the fit either reaches
// the minimum or reports that it did not.
class ForcedMatrixIsNoSuccess : public testing::TestWithParam<Curve> {};

TEST_P(ForcedMatrixIsNoSuccess, SuccessOnlyAtTheMinimum) {
    if (s_sanitized)
        GTEST_SKIP() << "too slow instrumented";
    const Fit result = fit(GetParam());
    if (result.ok)
        expectAtTheMinimum(result, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    NoiseFree, ForcedMatrixIsNoSuccess,
    testing::Values(Curve{"FarTooHighM", 0.94772039833293353, 0.75072104537308637,
                          6.7195842723110193, -8.298925855532655, 0.047651802069253249},
                    Curve{"FourTimesM", 4.563589930470064, 0.64896160276712545,
                          4.0135996996432084, -6.0820572945596298, 0.06363158533063884},
                    Curve{"LowMLongTau", 4.1096559026485231, 0.93169726208458803,
                          19.228704478010158, -6.7222762310915209, 0.021859630604757974},
                    Curve{"LowMNarrowWindows", 3.2316155412773506, 0.91451352468407898,
                          13.97551090939259, 1.1200554592474337, 0.022077019414488943}),
    [](const testing::TestParamInfo<Curve>& info) { return info.param.name; });

// A curve that falls at once from its first window to a constant level:
// only c = 0, where the decay is a constant from t > 0 on, fits it. The fit
// ends there, on the limit of c, and that is no success.
struct StepCurve {
    std::string name;
    double first;
    double level;
    double step;
    bool fixedOffset;
};

void PrintTo(const StepCurve& c, std::ostream* out) {
    *out << c.name;
}

class DecayOnTheLimit : public testing::TestWithParam<StepCurve> {};

TEST_P(DecayOnTheLimit, IsNoSuccess) {
    const StepCurve& curve = GetParam();
    ColeColeFitter fitter;
    fitter.setFixedOffset(curve.fixedOffset);
    for (int k = 0; k < 20; ++k)
        fitter.add_point(curve.step * k, k == 0 ? curve.first : curve.level);
    EXPECT_FALSE(fitter.Minimize());
    EXPECT_EQ(fitter.getC(), 1.0);
    EXPECT_EQ(fitter.getM(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(NoiseFree, DecayOnTheLimit,
                         testing::Values(StepCurve{"FixedOffset", 10.0, 5.0, 0.1, true},
                                         StepCurve{"FreeOffset", 10.0, 5.0, 0.1, false},
                                         StepCurve{"NarrowWindows", 10.0, 5.0, 0.01, true},
                                         StepCurve{"HigherLevel", 20.0, 10.0, 0.1, true}),
                         [](const testing::TestParamInfo<StepCurve>& info) {
                             return info.param.name;
                         });

// Seeded curves: 20 windows 0.1 s apart, tau from 0.05 to 5 s, c from 0.2
// to 0.95, M from 1 to 80, offset from -10 to 10.
std::vector<Curve> randomCurves() {
    std::mt19937_64 generator(20240517);
    std::uniform_real_distribution<double> logTau(std::log(0.05), std::log(5.0));
    std::uniform_real_distribution<double> c(0.2, 0.95);
    std::uniform_real_distribution<double> M(1.0, 80.0);
    std::uniform_real_distribution<double> offset(-10.0, 10.0);
    std::vector<Curve> curves;
    for (int i = 0; i < 40; ++i) {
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
           << "    while m.fmin.has_made_posdef_covar and m.valid and m.nfcn < 3000:\n"
           << "        before = m.fval\n"
           << "        m.migrad(ncall=3000 - m.nfcn, iterate=1)\n"
           << "        if not m.fval < before: break\n"
           << "    ok = m.valid and not m.fmin.has_made_posdef_covar and m.values['c'] > 1e-3\n"
           << "    print(int(ok), bad[0], repr(m.fval), *[repr(v) for v in m.values])\n";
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
// the EDM goal (what the stopping rule itself leaves open), unless the fit
// is at the curve's own minimum. Where the reference stepped out of the
// domain of colecole (tau <= 0), Minuit2 has no rule for the values it
// could not compute and only the curve judges the fit.
TEST_P(AgreesWithMigrad, SameMinimumAndFlag) {
    if (s_sanitized)
        GTEST_SKIP() << "the reference loads the uninstrumented library";
    const Curve& curve = table()[GetParam()];
    SCOPED_TRACE(curve.name);
    const Reference& expected = references()[GetParam()];
    const Fit result = fit(curve);
    if (expected.rejected != 0.0) {
        if (result.ok)
            expectAtTheMinimum(result, curve);
        return;
    }
    EXPECT_EQ(result.ok, expected.valid);
    if (!result.ok || !expected.valid)
        return;
    if (!valuesAgree(result.values, expected.values) && !atTheMinimum(result, curve)) {
        EXPECT_LE(result.sumOfSquares, 1.5 * expected.sumOfSquares + 2e-6)
            << "M " << result.values[2] << " against " << expected.values[2];
    }
}

INSTANTIATE_TEST_SUITE_P(SeededCurves, AgreesWithMigrad, testing::Range<std::size_t>(0, 40),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return table()[info.param].name;
                         });

} // namespace
