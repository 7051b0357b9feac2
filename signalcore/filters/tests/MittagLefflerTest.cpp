#include "signalcore/filters/fitting/MittagLeffler.h"

#include "signalcore/filters/fitting/ColeColeRelaxation.h"
#include "signalcore/filters/fitting/MittagLefflerAsymptotic.h"
#include "signalcore/filters/fitting/PiecewiseChebyshev.h"
#include "testsupport/ExternalProgram.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct IdentityCase {
    const char* name;
    double alpha;
    double (*argument)(double x);
    double (*expected)(double x);
    std::vector<double> xs;
};

double identity(double x) {
    return x;
}
double minusSquare(double x) {
    return -x * x;
}
double minus(double x) {
    return -x;
}
double exponential(double x) {
    return std::exp(x);
}
double cosine(double x) {
    return std::cos(x);
}
double scaledErfc(double x) {
    return std::exp(x * x) * std::erfc(x);
}
double geometric(double x) {
    return 1.0 / (1.0 - x);
}

class MittagLefflerIdentity : public ::testing::TestWithParam<IdentityCase> {};

TEST_P(MittagLefflerIdentity, MatchesClosedForm) {
    const IdentityCase& c = GetParam();
    for (double x : c.xs) {
        const double expected = c.expected(x);
        EXPECT_NEAR(mittagleffler::eval(c.argument(x), c.alpha), expected,
                    1e-13 * std::abs(expected) + 1e-15)
            << "x = " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(
    ClosedForms, MittagLefflerIdentity,
    ::testing::Values(
        IdentityCase{"Exponential",
                     1.0,
                     identity,
                     exponential,
                     {-20.0, -5.0, -1.0, -0.25, 1e-3, 0.5, 1.0, 2.0, 5.0}},
        IdentityCase{"Cosine", 2.0, minusSquare, cosine, {0.1, 0.5, 1.0, 2.0, 3.0, 5.0, 7.0}},
        IdentityCase{"ScaledErfc", 0.5, minus, scaledErfc, {0.01, 0.5, 1.0, 3.0, 7.0, 20.0}},
        IdentityCase{"Geometric", 0.0, identity, geometric, {-50.0, -3.0, -0.5, 0.25, 0.9, 3.0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MittagLeffler, TinyArgumentGivesExactlyOne) {
    for (double alpha : {0.0, 0.3, 1.0, 1.7})
        for (double z : {0.0, 9e-16, -9e-16})
            EXPECT_EQ(mittagleffler::eval(z, alpha), 1.0);
}

// Beyond the contour's exponents the series takes over: it agrees with the
// contour where they meet, and an exponent a fit may wander to (3.7e98)
// gives 1 + z / Gamma(alpha + 1) at once instead of a pole per unit.
TEST(MittagLeffler, LargeExponentsUseTheSeries) {
    for (double z : {-30.0, -5.0, -1.0, 0.5, 8.0}) {
        const double contour = mittagleffler::eval(z, 64.0);
        EXPECT_NEAR(mittagleffler::eval(z, std::nextafter(64.0, 65.0)), contour,
                    1e-12 * std::abs(contour))
            << z;
    }
    EXPECT_EQ(mittagleffler::eval(-1.0, 3.7e98), 1.0);
    EXPECT_DOUBLE_EQ(mittagleffler::eval(2.0, 100.0), 1.0 + 2.0 / std::tgamma(101.0));
    EXPECT_TRUE(std::isnan(mittagleffler::eval(-std::numeric_limits<double>::infinity(), 100.0)));
}

// The sign of Gamma that lgamma leaves in the process-wide signgam is
// written by every call, from every thread at once when records are
// processed in parallel: the evaluations keep that sign to themselves.
struct GammaSignCase {
    const char* name;
    void (*evaluate)();
};

void PrintTo(const GammaSignCase& c, std::ostream* out) {
    *out << c.name;
}

class LogGammaSign : public ::testing::TestWithParam<GammaSignCase> {};

TEST_P(LogGammaSign, LeavesTheProcessWideSignAlone) {
    constexpr int s_untouched = 12345;
    signgam = s_untouched;
    GetParam().evaluate();
    EXPECT_EQ(signgam, s_untouched);
}

INSTANTIATE_TEST_SUITE_P(
    Evaluations, LogGammaSign,
    ::testing::Values(
        GammaSignCase{"SeriesOfALargeExponent", [] { mittagleffler::eval(-1.0, 3.7e98); }},
        GammaSignCase{"AsymptoticExpansionBelowOne", [] { MittagLefflerAsymptotic(0.6); }},
        GammaSignCase{"RelaxationAboveOne", [] { ColeColeRelaxation(1.5)(3.0); }}),
    [](const ::testing::TestParamInfo<GammaSignCase>& info) { return info.param.name; });

TEST(MittagLeffler, NegativeAlphaThrows) {
    try {
        mittagleffler::eval(-1.0, -0.1);
        FAIL() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "alpha must be null or positive");
    }
}

// Reference values at high precision: the power series where its terms can
// be summed (the working precision covers their cancellation), otherwise,
// for 0 < alpha < 1 and z < 0, the integral
//   E_a(-x) = sin(a pi) / (a pi) * int_0^inf exp(-(u x)^(1/a)) / (u^2 + 2 u cos(a pi) + 1) du.
constexpr const char* s_reference_script = R"PY(
import math, sys, mpmath as mp

def reference(z, a):
    a = mp.mpf(a); z = mp.mpf(z)
    lz = math.log(abs(float(z))); largest = 0.0; k = 0
    while k < 6000:
        lt = k * lz - math.lgamma(float(a) * k + 1)
        largest = max(largest, lt)
        if k > 5 and lt < largest - 80 and lt < -80:
            with mp.workdps(30 + int(largest / math.log(10))):
                return mp.fsum(z**j / mp.gamma(a * j + 1) for j in range(k + 1))
        k += 1
    with mp.workdps(40):
        x = -z; c = mp.cos(a * mp.pi)
        f = lambda u: mp.exp(-(u * x)**(1 / a)) / (u * u + 2 * u * c + 1)
        return mp.sin(a * mp.pi) / (a * mp.pi) * mp.quad(f, [0, 0.5 / x, 1 / x, 2 / x, mp.inf])

values = [float(v) for v in sys.stdin.read().split()]
print(' '.join(repr(float(reference(values[i + 1], values[i]))) for i in range(0, len(values), 2)))
)PY";

std::vector<double> references(const std::vector<std::pair<double, double>>& cases) {
    std::ostringstream input;
    input.precision(17);
    for (const auto& [alpha, z] : cases)
        input << alpha << ' ' << z << '\n';
    return testsupport::parseNumbers(testsupport::runPython(s_reference_script, input.str()));
}

TEST(MittagLeffler, AgreesWithHighPrecisionReference) {
    const std::vector<double> alphas{0.1, 0.25, 0.3, 0.5, 0.75, 0.9, 1.0, 1.25, 1.5};
    const std::vector<double> zs{-50.0, -30.0, -10.0, -5.0, -2.0, -1.0,
                                 -0.5,  -0.1,  0.1,   0.5,  1.0,  2.0};
    std::vector<std::pair<double, double>> cases;
    for (double alpha : alphas)
        for (double z : zs) {
            if (alpha < 0.2 && z > 1.0)
                continue; // E_0.1(2) = 10 exp(1024) exceeds the double range
            cases.emplace_back(alpha, z);
        }
    const std::vector<double> expected = references(cases);
    ASSERT_EQ(expected.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto [alpha, z] = cases[i];
        // Relative accuracy 1e-12; values below the method's absolute
        // accuracy (1e-15) are checked to that.
        EXPECT_NEAR(mittagleffler::eval(z, alpha), expected[i],
                    std::max(1e-12 * std::abs(expected[i]), 1e-15))
            << "alpha = " << alpha << ", z = " << z;
    }
}

// The arguments x = -z at which a relaxation changes method: the start of
// the expansion, its neighbours, and a spread of x from 1e-15 to 1e6.
std::vector<double> probeArguments(double c) {
    std::vector<double> xs{0.0, 9e-16, 1e-15, 1e-3, 0.5, 1.0, 2.0, 10.0, 50.0, 300.0, 1e4, 1e6};
    if (c > 0.0 && c < 2.0 && c != 1.0) {
        const double start = MittagLefflerAsymptotic(c).start();
        xs.push_back(std::nextafter(start, 0.0));
        xs.push_back(start);
        xs.push_back(std::nextafter(start, 1e300));
        xs.push_back(0.999 * start);
        xs.push_back(1.001 * start);
    }
    return xs;
}

// The reduced time y whose power y^c is x to rounding.
double reducedTime(double x, double c) {
    return c == 0.0 ? x : std::pow(x, 1.0 / c);
}

struct RelaxationCase {
    const char* name;
    double c;
};

class RelaxationAgainstEval : public ::testing::TestWithParam<RelaxationCase> {};

// Same function, same rounding: the relaxation equals eval of the same
// power of y to a few roundings of the value (of 1, the value at 0, where
// eval itself is accurate only absolutely: c > 1, and c = 1 far out).
TEST_P(RelaxationAgainstEval, AgreesOnEveryBand) {
    const double c = GetParam().c;
    const ColeColeRelaxation relaxation(c);
    const double absolute = c >= 1.0 ? 1e-14 : 0.0;
    for (double x : probeArguments(c)) {
        const double y = reducedTime(x, c);
        const double expected = mittagleffler::eval(-std::pow(y, c), c);
        EXPECT_NEAR(relaxation(y), expected, 1e-13 * std::abs(expected) + absolute)
            << "c = " << c << ", y = " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Exponents, RelaxationAgainstEval,
    ::testing::Values(RelaxationCase{"Zero", 0.0}, RelaxationCase{"Tiny", 1e-3},
                      RelaxationCase{"Tenth", 0.1}, RelaxationCase{"Third", 0.3},
                      RelaxationCase{"Half", 0.5}, RelaxationCase{"ThreeQuarters", 0.75},
                      RelaxationCase{"NinetyPercent", 0.9}, RelaxationCase{"NearOne", 0.99},
                      RelaxationCase{"One", 1.0}, RelaxationCase{"JustAboveOne", 1.01},
                      RelaxationCase{"OneFifth", 1.2}, RelaxationCase{"ThreeHalves", 1.5},
                      RelaxationCase{"NearTwo", 1.9}, RelaxationCase{"Two", 2.0},
                      RelaxationCase{"FiveHalves", 2.5}),
    [](const auto& info) { return std::string(info.param.name); });

// Against the high-precision reference over c in (0, 1] and z in
// [-1e6, 0], the band boundaries included; c = 1 against exp (the reference
// integral is singular there).
TEST(ColeColeRelaxation, AgreesWithHighPrecisionReference) {
    const std::vector<double> exponents{0.05, 0.1, 0.25, 0.5, 0.75, 0.9, 0.99, 0.999};
    std::vector<std::pair<double, double>> cases;
    for (double c : exponents)
        for (double x : probeArguments(c))
            if (x >= 1e-15)
                cases.emplace_back(c, -x);
    const std::vector<double> expected = references(cases);
    ASSERT_EQ(expected.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto [c, z] = cases[i];
        const double y = reducedTime(-z, c);
        // The reference is at z; the relaxation at y^c, within an ulp or two
        // of -z, which moves E_c by at most as much relatively. Below the
        // expansion, near c = 1, eval's contour is accurate to 1e-17
        // absolutely, which is more than 1e-13 of the values there.
        EXPECT_NEAR(ColeColeRelaxation(c)(y), expected[i], 1e-13 * std::abs(expected[i]) + 1e-17)
            << "c = " << c << ", z = " << z;
    }
    const ColeColeRelaxation exponential(1.0);
    for (double x : probeArguments(1.0))
        EXPECT_NEAR(exponential(x), std::exp(-x), 1e-15 * std::exp(-x)) << "x = " << x;
}

TEST(ColeColeRelaxation, HalfIsTheScaledComplementaryErrorFunction) {
    const ColeColeRelaxation half(0.5);
    for (double x : {1e-3, 0.1, 1.0, 3.0, 7.0, 20.0, 25.0}) {
        const double expected = std::exp(x * x) * std::erfc(x);
        EXPECT_NEAR(half(x * x), expected, 1e-13 * expected) << "x = " << x;
    }
}

// Values no fit should meet but a minimiser may ask for (tau = 0, a
// negative or tiny tau): what eval gives, NaN and infinities included, to
// eval's absolute accuracy, for exponents that take each of eval's ways
// (its contour without and with poles, its power series above 64).
TEST(ColeColeRelaxation, HostileReducedTimesGiveWhatEvalGives) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    for (double c : {0.0, 0.5, 1.0, 1.5, 2.0, 3.0, 70.0}) {
        const ColeColeRelaxation relaxation(c);
        for (double y : {nan, infinity, -2.0, -infinity, 1e300, 1e-300}) {
            const double expected = mittagleffler::eval(-std::pow(y, c), c);
            const double actual = relaxation(y);
            const std::string where = "c = " + std::to_string(c) + ", y = " + std::to_string(y);
            if (std::isnan(expected))
                EXPECT_TRUE(std::isnan(actual)) << where;
            else if (std::isinf(expected))
                EXPECT_EQ(actual, expected) << where;
            else
                EXPECT_NEAR(actual, expected, 1e-13 * std::abs(expected) + 1e-15) << where;
        }
    }
}

TEST(ColeColeRelaxation, NegativeExponentThrows) {
    try {
        ColeColeRelaxation relaxation(-0.1);
        FAIL() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "alpha must be null or positive");
    }
}

TEST(PiecewiseChebyshev, InterpolatesToItsTolerance) {
    const auto f = [](double x) { return std::cos(x) * std::exp(-x / 10.0); };
    const PiecewiseChebyshev interpolant(f, 100.0, 1e-15);
    // Breakpoints of the octaves, their neighbours and points between.
    for (double x = 0.0; x <= 100.0; x += 0.37)
        EXPECT_NEAR(interpolant(x), f(x), 1e-14) << "x = " << x;
    for (double x : {0.0, 1.0, 2.0, 4.0, 64.0, 100.0, std::nextafter(64.0, 0.0)})
        EXPECT_NEAR(interpolant(x), f(x), 1e-14) << "x = " << x;
}

} // namespace
