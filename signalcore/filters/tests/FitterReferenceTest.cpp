// Compares every fitter with two outside references on synthetic data:
// - Minuit2's Migrad as python3-iminuit runs it on the same objective,
//   points, weights, start values, steps, limits, fixed parameters and
//   tolerance, one pass (iterate=1): values, errors and success flag;
// - for the least-squares optimum, scipy.optimize.least_squares with the
//   same bounds, errors sqrt(diag((J^T J)^-1)).
// The Python side computes the weighting rules itself. For the Cole-Cole
// model it calls this library's colecole through ctypes, so both sides
// minimise exactly the same function; that needs an uninstrumented library,
// so those cases are skipped in sanitizer builds.

#include "signalcore/filters/fitting/BaseFreqFitter.h"
#include "signalcore/filters/fitting/ColeColeFitter.h"
#include "signalcore/filters/fitting/ExpoFitter.h"
#include "signalcore/filters/fitting/HarmonicFitter.h"
#include "signalcore/filters/fitting/WeightedExpoFitters.h"
#include "signalcore/filters/tests/FitterSamples.h"
#include "signalcore/model/SignalTools.h"
#include "testsupport/ExternalProgram.h"
#include "testsupport/Sanitized.h"

#include <algorithm>
#include <cmath>
#include <dlfcn.h>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using fittersamples::Sample;

using testsupport::s_sanitized;

// Fits synthetic samples with the C++ fitters and checks the results against numbers computed in
// Python. Each row of a case table holds the samples, the model and weight rule as Python text,
// the start parameters and a function that runs the matching fitter. One generated script covers
// the whole table and runs once, on the first test that needs it; its output is a flat list of
// numbers, cut up again by walking the table in the same order. Table order, parameter order and
// the skipping of cases must therefore agree between the script writer, the reader and the fit
// functions.
constexpr double s_nan = std::numeric_limits<double>::quiet_NaN();

struct Parameter {
    const char* name;
    double start;
    // Pasted into the script as it stands, so it must be valid Python; None inside a pair leaves
    // that side open.
    const char* limits; // a Python pair, or "None"
    bool fixed = false;
};

// What a fitter reports; NaN where it has no getter.
struct FitResult {
    bool ok = false;
    // In the order of the case's parameters, since the tests compare the two lists index by index.
    // NaN entries are passed over.
    std::vector<double> values;
    std::vector<double> errors;
};

// The table fills this struct by position, so moving a member, above all one of the three flags at
// the end, changes the meaning of existing rows without a compile error.
struct ReferenceCase {
    // Serves as the googletest parameter name and as the key of the reference table, so it must be
    // unique and hold only letters, digits and underscores.
    std::string name;
    std::vector<Sample> samples;
    std::string model;  // Python expression of t and p
    std::string weight; // Python expression of i, t, w (the weight passed) and tmin
    std::vector<Parameter> parameters;
    double tolerance;
    std::function<FitResult(const std::vector<Sample>&)> fit;
    // When false, the script prints NaN in place of the least-squares numbers and the optimum test
    // is skipped.
    bool leastSquares = true; // the optimum is inside the bounds
    bool usesLibrary = false; // the Python model calls colecole
    bool noiseUnits = false;  // the residuals in units of the points' noise
};

void PrintTo(const ReferenceCase& c, std::ostream* out) {
    *out << c.name;
}

FitResult fitColeCole(const std::vector<Sample>& samples, bool fixedOffset) {
    ColeColeFitter fitter;
    fitter.setFixedOffset(fixedOffset);
    fittersamples::addSamples(fitter, samples);
    const bool ok = fitter.Minimize();
    return {
        ok,
        {fitter.getTau(), fitter.getC(), fitter.getM(), fitter.getOffset()},
        {fitter.getTauError(), fitter.getCError(), fitter.getMError(), fitter.getOffsetError()}};
}

// V_inf is the only result with a getter.
FitResult fitExpo(ExpoFitter&& fitter, const std::vector<Sample>& samples) {
    // The rvalue reference binds to a temporary of any derived fitter without slicing, so its own
    // weighting stays in effect.
    fittersamples::addSamples(fitter, samples);
    const bool ok = fitter.Minimize();
    return {ok, {fitter.getVinf(), s_nan, s_nan}, {s_nan, s_nan, s_nan}};
}

FitResult fitBaseFreq(const std::vector<Sample>& samples) {
    BaseFreqFitter fitter;
    fittersamples::addSamples(fitter, samples);
    const bool ok = fitter.Minimize();
    return {
        ok,
        {fitter.getf(), fitter.getA(), fitter.getPhi(), fitter.getOffset()},
        {fitter.getfError(), fitter.getAError(), fitter.getPhiError(), fitter.getOffsetError()}};
}

FitResult fitHarmonics(const std::vector<Sample>& samples) {
    // 170 / 50 = 3.4 gives three harmonics, which must match the n_freq of 3 and base_freq of 50
    // in harmonicParameters.
    HarmonicFitter fitter(50.0, 170.0);
    fittersamples::addSamples(fitter, samples);
    FitResult r;
    r.ok = fitter.Minimize();
    // The count and the base frequency are not fitted. They are listed so the indices line up with
    // the nine reference parameters, with error 0 as for any fixed parameter.
    r.values = {static_cast<double>(fitter.getNf()), fitter.getf(), fitter.getOffset()};
    r.errors = {0.0, 0.0, fitter.getOffsetError()};
    for (std::uint64_t i = 0; i < fitter.getNf(); ++i) {
        r.values.push_back(fitter.getSinFactor(i));
        r.values.push_back(fitter.getCosFactor(i));
        r.errors.push_back(fitter.getSinFactorError(i));
        r.errors.push_back(fitter.getCosFactorError(i));
    }
    return r;
}

const char* const s_colecole_model = "cc(t, p[0], p[1], p[2]) + p[3]";
const char* const s_expo_model = "p[0] + p[1]*math.exp(-p[2]*t)";
const char* const s_sine_model = "p[1]*math.sin(2*math.pi*p[0]*t + p[2]*math.pi/180) + p[3]";
// Harmonic k uses p[2*k+1] for the sine and p[2*k+2] for the cosine: k = 1 reads p[3] and p[4], k
// = 3 reads p[7] and p[8]. The first three entries are the count, the base frequency and the
// offset.
const char* const s_harmonic_model =
    "p[2] + sum(p[2*k+1]*math.sin(2*math.pi*k*p[1]*t) + p[2*k+2]*math.cos(2*math.pi*k*p[1]*t) "
    "for k in range(1, int(p[0]) + 1))";

// The order tau, c, M, offset is shared with s_colecole_model and with the lists returned by
// fitColeCole; change all three together.
std::vector<Parameter> coleColeParameters(double firstValue, bool fixedOffset) {
    return {{"tau", 0.1, "None"},
            {"c", 0.5, "(0, None)"},
            {"M", firstValue, "None"},
            {"offset", 0.0, "None", fixedOffset}};
}

// The start values come from the first and last samples, so there must be samples, and those two
// must differ in time.
std::vector<Parameter> expoParameters(const std::vector<Sample>& s) {
    return {{"V_inf", s.back().value, "None"},
            {"PP_ampl", s.front().value - s.back().value, "None"},
            {"PP_f", 10.0 / (s.front().t - s.back().t), "(0, None)"}};
}

std::vector<Parameter> sineParameters() {
    // The limits repeat the default band of BaseFreqFitter, which fitBaseFreq builds without
    // arguments.
    return {{"f", 50.0, "(49.8, 50.2)"},
            {"A", 1.0, "(0, None)"},
            {"phi", 0.0, "None"},
            {"offset", 0.0, "None"}};
}

std::vector<Parameter> harmonicParameters() {
    std::vector<Parameter> p = {
        {"n_freq", 3.0, "None", true}, {"base_freq", 50.0, "None", true}, {"offset", 0.0, "None"}};
    for (const char* name : {"sin0", "cos0", "sin1", "cos1", "sin2", "cos2"})
        p.push_back({name, 1.0, "None"});
    return p;
}

ReferenceCase expoCase(const std::string& name, const std::string& weight,
                       std::function<FitResult(const std::vector<Sample>&)> fit) {
    const std::vector<Sample> samples = fittersamples::decayCurve();
    // The loose tolerance of 10 and the final flag, which turns on the noise units, are common to
    // the exponential cases.
    return {name,           samples, s_expo_model, weight, expoParameters(samples), 10.0,
            std::move(fit), true,    false,        true};
}

std::vector<ReferenceCase> buildCases() {
    std::vector<ReferenceCase> cases;
    const std::vector<Sample> fixedCurve = fittersamples::coleColeCurve(0.0);
    const std::vector<Sample> offsetCurve = fittersamples::coleColeCurve(0.3);
    // The weight text "1" ignores the weights passed with the samples.
    cases.push_back({"ColeColeFixedOffset", fixedCurve, s_colecole_model, "1",
                     coleColeParameters(fixedCurve.front().value, true), 0.001,
                     [](const auto& s) { return fitColeCole(s, true); }, true, true});
    cases.push_back({"ColeColeFreeOffset", offsetCurve, s_colecole_model, "1",
                     coleColeParameters(offsetCurve.front().value, false), 0.001,
                     [](const auto& s) { return fitColeCole(s, false); }, true, true});
    cases.push_back(
        expoCase("ExpoGivenWeights", "w", [](const auto& s) { return fitExpo(ExpoFitter(), s); }));
    cases.push_back(expoCase("ExpoLinearWeights", "i + 1",
                             [](const auto& s) { return fitExpo(LinearWeightsExpoFitter(), s); }));
    // The constants stand twice, in the Python text and in the constructor call, and have to be
    // changed together. The same holds for the time constant 0.5 and the duration 1.5 below; the
    // latter gives a ramp from 0.45 to 0.975.
    cases.push_back(expoCase(
        "ExpoCappedLinearWeights", "0 if t < 0.2 else 1 if t > 0.8 else (t - 0.2) / (0.8 - 0.2)",
        [](const auto& s) { return fitExpo(CappedLinearWeightsExpoFitter(0.2, 0.8), s); }));
    cases.push_back(
        expoCase("ExpoLateExpWeights", "1 - math.exp(-(t - tmin) / 0.5)",
                 [](const auto& s) { return fitExpo(LateExpWeightsExpoFitter(0.5), s); }));
    cases.push_back(expoCase("PPVpExpo",
                             "0 if t < 0.3*1.5 else 1 if t > 0.65*1.5 else "
                             "(t - 0.3*1.5) / (0.65*1.5 - 0.3*1.5)",
                             [](const auto& s) { return fitExpo(PPVpExpoFitter(1.5), s); }));
    cases.push_back({"BaseFreqInsideBand", fittersamples::sineCurve(50.1), s_sine_model, "1",
                     sineParameters(), 10.0, fitBaseFreq});
    // The true 51 Hz lies outside the band, so the fit ends on the limit. The flag false excludes
    // this case from the comparison with the unconstrained error formula.
    cases.push_back({"BaseFreqPinnedAtEdge", fittersamples::sineCurve(51.0), s_sine_model, "1",
                     sineParameters(), 10.0, fitBaseFreq, false});
    cases.push_back({"HarmonicsThree", fittersamples::harmonicCurve(), s_harmonic_model, "1",
                     harmonicParameters(), 0.001, fitHarmonics});
    return cases;
}

const std::vector<ReferenceCase>& cases() {
    // Built on first use and then shared, so the test parameters, the script and the reader of its
    // output see the same rows in the same order.
    static const std::vector<ReferenceCase> table = buildCases();
    return table;
}

std::string libraryPath() {
    Dl_info info{};
    // dladdr names the file from which the address was loaded, so Python opens the same build of
    // colecole that the fitter uses. It returns 0 when no loaded file contains the address.
    if (dladdr(reinterpret_cast<void*>(&colecole), &info) == 0 || info.dli_fname == nullptr)
        throw std::runtime_error("cannot locate the library of colecole");
    return info.dli_fname;
}

// For each case run prints validity, values and errors of all parameters, then optimum and errors
// of the free ones, or as many NaNs, so the count of numbers never depends on the outcome. In
// noise_unit a straight line cancels in the second difference, and independent noise enters with
// variance 1 + 4 + 1 = 6, hence the division by 6. guarded turns arithmetic exceptions into NaN,
// so a wild trial step does not end the script. The clip is needed because least_squares rejects a
// start outside its bounds.
const char* const s_python_helpers = R"(
import math, ctypes
import numpy as np
from iminuit import Minuit
from scipy.optimize import least_squares
nan = float('nan')

def guarded(f):
    def g(p):
        try:
            return f(p)
        except (OverflowError, ValueError, ZeroDivisionError):
            return nan
    return g

# The exponential fits see their residuals in units of the points' noise,
# from the weighted second differences, at least 1e-9 of the largest value.
def noise_unit(pts, weights):
    v = [p[1] for p in pts]
    d = [v[i - 1] - 2 * v[i] + v[i + 1] for i in range(1, len(v) - 1)]
    w = weights[1:-1]
    noise = math.sqrt(sum(wi * di * di for wi, di in zip(w, d)) / (6 * sum(w))) if sum(w) > 0 else 0
    unit = max(noise, 1e-9 * max(abs(x) for x in v))
    return unit if unit > 0 else 1

def run(model, pts, weights, names, start, limits, fixed, tol, lsq, scaled):
    unit = noise_unit(pts, weights) if scaled else 1
    def sse(p):
        return sum(w * (model(t, p) - v)**2 for (t, v), w in zip(pts, weights)) / unit**2
    m = Minuit(guarded(sse), start, name=names)
    m.errordef = 1
    m.errors = [1e-4] * len(start)
    m.tol = tol
    for i, l in enumerate(limits): m.limits[i] = l
    for i, x in enumerate(fixed): m.fixed[i] = x
    m.migrad(ncall=3000, iterate=1)
    print(int(m.valid), *[repr(v) for v in m.values], *[repr(e) for e in m.errors])
    free = [i for i in range(len(start)) if not fixed[i]]
    if not lsq:
        print(*([nan] * (2 * len(free))))
        return
    sw = np.sqrt(weights)
    def full(x):
        p = list(m.values)
        for i, xi in zip(free, x): p[i] = xi
        return p
    def residuals(x):
        p = full(x)
        return np.array([s * (model(t, p) - v) for (t, v), s in zip(pts, sw)])
    lo = [(limits[i] or (None, None))[0] for i in free]
    hi = [(limits[i] or (None, None))[1] for i in free]
    lo = [-np.inf if l is None else l for l in lo]
    hi = [np.inf if h is None else h for h in hi]
    x0 = np.clip([m.values[i] for i in free], lo, hi)
    r = least_squares(residuals, x0, bounds=(lo, hi), jac='3-point', xtol=1e-14, ftol=1e-14,
                      gtol=1e-14)
    J = r.jac
    errors = np.sqrt(np.diag(np.linalg.inv(J.T @ J)))
    print(*[repr(v) for v in r.x], *[repr(e) for e in errors])
)";

// The script writer and the output reader both ask this. If they disagreed on one case, the
// numbers of all later cases would be read shifted.
bool runsHere(const ReferenceCase& c) {
    return !(c.usesLibrary && s_sanitized);
}

std::string referenceScript() {
    std::ostringstream script;
    // Seventeen digits let Python read back the same doubles; the default of six would make it fit
    // slightly different data.
    script.precision(17);
    script << s_python_helpers;
    bool library = false;
    for (const ReferenceCase& c : cases()) {
        if (!runsHere(c))
            continue;
        // The library is loaded once, before the first case that calls it. The symbol is the
        // mangled name of colecole with four double arguments, so a changed signature changes the
        // name. ctypes assumes an int result unless restype says otherwise.
        if (c.usesLibrary && !library) {
            script << "lib = ctypes.CDLL('" << libraryPath() << "')\n"
                   << "cc = lib._Z8colecoledddd\ncc.restype = ctypes.c_double\n"
                   << "cc.argtypes = [ctypes.c_double] * 4\n";
            library = true;
        }
        script << "pts = [";
        for (const Sample& s : c.samples)
            script << "(" << s.t << "," << s.value << "),";
        script << "]\npassed = [";
        for (const Sample& s : c.samples)
            script << s.weight << ",";
        script << "]\ntmin = min(t for t, v in pts)\n"
               << "weights = [(" << c.weight << ") for i, ((t, v), w) in "
               << "enumerate(zip(pts, passed))]\n";
        std::ostringstream names, start, limits, fixed;
        // Precision belongs to each stream, so the setting on script does not reach this one. The
        // other three streams carry only text.
        start.precision(17);
        for (const Parameter& p : c.parameters) {
            names << "'" << p.name << "',";
            start << p.start << ",";
            limits << p.limits << ",";
            fixed << (p.fixed ? "True" : "False") << ",";
        }
        // The arguments follow the parameter order of run. The lists end in a comma, which Python
        // accepts. pts and weights are reassigned for each case, which works because run has
        // finished before the next case begins.
        script << "run(lambda t, p: " << c.model << ", pts, weights, [" << names.str() << "], ["
               << start.str() << "], [" << limits.str() << "], [" << fixed.str() << "], "
               << c.tolerance << ", " << (c.leastSquares ? "True" : "False") << ", "
               << (c.noiseUnits ? "True" : "False") << ")\n";
    }
    return script.str();
}

struct Reference {
    bool valid = false;
    std::vector<double> values;
    std::vector<double> errors;
    // Shorter than values whenever a parameter is fixed, so it needs an index of its own.
    std::vector<double> lsqValues; // free parameters only
    std::vector<double> lsqErrors;
};

const std::map<std::string, Reference>& references() {
    // Python runs once for all tests. If the lambda throws, the static stays uninitialised, and
    // the next test that asks runs the script again.
    static const std::map<std::string, Reference> table = [] {
        const std::vector<double> numbers =
            testsupport::parseNumbers(testsupport::runPython(referenceScript()));
        std::map<std::string, Reference> byName;
        auto at = numbers.begin();
        auto take = [&](std::size_t n) {
            // Checked before the copy, so output that ends early raises an error instead of
            // reading past the end.
            if (static_cast<std::size_t>(numbers.end() - at) < n)
                throw std::runtime_error("short reference output");
            std::vector<double> part(at, at + static_cast<std::ptrdiff_t>(n));
            at += static_cast<std::ptrdiff_t>(n);
            return part;
        };
        for (const ReferenceCase& c : cases()) {
            if (!runsHere(c))
                continue;
            // A case consumes 1 + 2n + 2nFree numbers. ColeColeFixedOffset has 4 parameters, 3 of
            // them free, which makes 1 + 8 + 6 = 15.
            const std::size_t n = c.parameters.size();
            const std::size_t nFree = static_cast<std::size_t>(
                std::count_if(c.parameters.begin(), c.parameters.end(),
                              [](const Parameter& p) { return !p.fixed; }));
            Reference r;
            r.valid = take(1).front() != 0.0;
            r.values = take(n);
            r.errors = take(n);
            r.lsqValues = take(nFree);
            r.lsqErrors = take(nFree);
            byName.emplace(c.name, std::move(r));
        }
        return byName;
    }();
    return table;
}

// phi is reported reduced by fmod with 360.
double comparable(const ReferenceCase& c, std::size_t i, double value) {
    // Converted to std::string to compare the text, not the pointers. fmod keeps the sign, so 370
    // becomes 10 and -370 becomes -10.
    return std::string(c.parameters[i].name) == "phi" ? std::fmod(value, 360.0) : value;
}

// Migrad stops once its estimate of the distance to the minimum is below
// 0.002 x tolerance, so two faithful implementations stop within about
// sqrt(0.004 x tolerance) errors of each other: 1e-4 relative for a strict
// fit (tolerance 0.001), a tenth of an error for a loose one (tolerance 10).
double valueTolerance(const ReferenceCase& c, double value, double error) {
    // The first term is relative for values above 1 and absolute below, so a parameter near 0
    // keeps a usable margin. The second is 0.5 * sqrt(0.04) = 0.1 errors at tolerance 10 and 0.5 *
    // sqrt(4e-6) = 0.001 errors at tolerance 0.001.
    return std::max(1e-4 * std::max(std::fabs(value), 1.0),
                    0.5 * std::sqrt(0.004 * c.tolerance) * error);
}

bool strict(const ReferenceCase& c) {
    // The table uses the tolerances 0.001 and 10, so any bound between them separates the two
    // kinds.
    return c.tolerance < 1.0;
}

class FitterReferenceTest : public testing::TestWithParam<ReferenceCase> {};

TEST_P(FitterReferenceTest, AgreesWithMigrad) {
    const ReferenceCase& c = GetParam();
    // Must come before the lookup: a case that does not run here has no entry, and at would throw.
    if (!runsHere(c))
        GTEST_SKIP() << "the reference loads the uninstrumented library";
    const Reference& expected = references().at(c.name);
    const FitResult result = c.fit(c.samples);

    ASSERT_TRUE(expected.valid) << "the reference fit itself failed";
    EXPECT_EQ(result.ok, expected.valid);
    for (std::size_t i = 0; i < c.parameters.size(); ++i) {
        SCOPED_TRACE(c.parameters[i].name);
        // NaN marks a result without a getter, and EXPECT_NEAR would always fail on it.
        if (!std::isnan(result.values[i])) {
            const double value = comparable(c, i, expected.values[i]);
            EXPECT_NEAR(result.values[i], value, valueTolerance(c, value, expected.errors[i]));
        }
        // Exactly 0 is required, since a fixed parameter is never varied.
        if (c.parameters[i].fixed) {
            EXPECT_EQ(result.errors[i], 0.0);
        } else if (!std::isnan(result.errors[i])) {
            EXPECT_NEAR(result.errors[i], expected.errors[i], 0.1 * expected.errors[i]);
        }
    }
}

// A strict fit ends at the least-squares optimum, with the errors of the
// linearised problem. A loose fit stops as soon as its estimate, made with a
// still rough error matrix, says it is close: within one error of the
// optimum, its errors from the curvature where it stopped.
TEST_P(FitterReferenceTest, ReachesTheLeastSquaresOptimum) {
    const ReferenceCase& c = GetParam();
    if (!runsHere(c))
        GTEST_SKIP() << "the reference loads the uninstrumented library";
    if (!c.leastSquares)
        GTEST_SKIP() << "the optimum lies on a bound";
    const Reference& expected = references().at(c.name);
    const FitResult result = c.fit(c.samples);
    ASSERT_TRUE(result.ok);
    // Distances are measured in errors of the optimum: a thousandth for the strict fits, a whole
    // error for the loose ones. The errors themselves may differ by 10 or 20 percent.
    const double errorsAway = strict(c) ? 1e-3 : 1.0;
    const double errorShare = strict(c) ? 0.1 : 0.2;
    // Index into the lists that hold free parameters only. For the harmonics the first two
    // parameters are fixed, so the offset at i = 2 reads entry 0.
    std::size_t free = 0;
    for (std::size_t i = 0; i < c.parameters.size(); ++i) {
        if (c.parameters[i].fixed)
            continue;
        SCOPED_TRACE(c.parameters[i].name);
        const double value = comparable(c, i, expected.lsqValues[free]);
        const double error = expected.lsqErrors[free];
        // Advanced before the NaN checks, so a parameter without a getter still uses up its entry
        // and the following ones stay aligned.
        ++free;
        if (!std::isnan(result.values[i])) {
            EXPECT_NEAR(result.values[i], value, errorsAway * error);
        }
        if (!std::isnan(result.errors[i])) {
            EXPECT_NEAR(result.errors[i], error, errorShare * error);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SyntheticData, FitterReferenceTest, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<ReferenceCase>& info) {
                             // Case names instead of running numbers let a single case be picked
                             // with a test filter.
                             return info.param.name;
                         });

} // namespace
