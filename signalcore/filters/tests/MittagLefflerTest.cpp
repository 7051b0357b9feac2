#include "signalcore/filters/fitting/MittagLeffler.h"

#include "testsupport/ExternalProgram.h"

#include <cmath>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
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

TEST(MittagLeffler, AgreesWithHighPrecisionReference) {
    const std::vector<double> alphas{0.1, 0.25, 0.3, 0.5, 0.75, 0.9, 1.0, 1.25, 1.5};
    const std::vector<double> zs{-50.0, -30.0, -10.0, -5.0, -2.0, -1.0,
                                 -0.5,  -0.1,  0.1,   0.5,  1.0,  2.0};
    std::ostringstream input;
    input.precision(17);
    std::vector<std::pair<double, double>> cases;
    for (double alpha : alphas)
        for (double z : zs) {
            if (alpha < 0.2 && z > 1.0)
                continue; // E_0.1(2) = 10 exp(1024) exceeds the double range
            cases.emplace_back(alpha, z);
            input << alpha << ' ' << z << '\n';
        }
    const std::vector<double> expected =
        testsupport::parseNumbers(testsupport::runPython(s_reference_script, input.str()));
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

} // namespace
