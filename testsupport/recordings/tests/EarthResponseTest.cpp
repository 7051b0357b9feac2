/*
 * Checks the simulated voltage of a polarisable earth against two references. For exponent 1 the
 * whole path through recordVoltage is compared with the geometric series of ColeColeClosedForm.h.
 * For exponents below 1 earthResponse is called directly on a list of steps and compared with a
 * sum of step responses integrated numerically by gaussLegendre. Both compare means over sample
 * intervals, not point values.
 */
#include "testsupport/recordings/EarthResponse.h"

#include "testsupport/recordings/MittagLeffler.h"
#include "testsupport/recordings/Recordings.h"
#include "testsupport/recordings/ScaledErfc.h"
#include "testsupport/recordings/tests/ColeColeClosedForm.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace recordings;

constexpr double s_i0 = 1000.0;

struct DebyeCase {
    std::string name;
    Waveform waveform;
    double period;
    // exp(−period/τ) is what is left of a step's decay after one period: 0.07 for 3 s of 8, 0.14
    // for 1 s of 2, and practically nothing for 0.2 s of 8.
    double tau;
};

// Failures name the case.
void PrintTo(const DebyeCase& c, std::ostream* os) {
    *os << c.name;
}

// Time constants long enough that several earlier periods still count.
const std::vector<DebyeCase> s_debye{
    {"Factor4ShortMemory", Waveform::Factor4, 8.0, 0.2},
    {"Factor4LongMemory", Waveform::Factor4, 8.0, 3.0},
    {"Factor2LongMemory", Waveform::Factor2, 2.0, 1.0},
};

class DebyeSuperpositionTest : public testing::TestWithParam<DebyeCase> {};

// Every sample of the recording that holds no switching, before and
// during the sequence, against the geometric series.
TEST_P(DebyeSuperpositionTest, MatchesTheGeometricSeriesOfEarlierPeriods) {
    const DebyeCase& c = GetParam();
    const Earth earth{2.0, 0.3, c.tau, 1.0};
    const unsigned periods = 5;
    const double start = 0.5037;
    Injection injection;
    injection.origin = HighPrecisionTime(1'700'000'000, 0);
    injection.waveform = c.waveform;
    injection.period = c.period;
    injection.current = s_i0;
    injection.sequences = {{start, periods}};
    Recorder recorder;
    recorder.start = injection.origin;
    // Stops with the last whole sample of the sequence, since meanVoltage holds only within its
    // periods: 40.5037 s gives 4050 samples.
    recorder.sampleCount = static_cast<std::uint64_t>((start + periods * c.period) / 0.01);
    const std::vector<double> samples = recordVoltage(injection, earth, recorder, {}).samples;
    const closedform::DebyeSequence sequence =
        c.waveform == Waveform::Factor4 ? closedform::factor4(earth.resistance, earth.chargeability,
                                                              c.tau, c.period, periods, s_i0)
                                        : closedform::factor2(earth.resistance, earth.chargeability,
                                                              c.tau, c.period, periods, s_i0);
    const double part = c.waveform == Waveform::Factor4 ? c.period / 4 : c.period / 2;
    std::size_t checked = 0;
    for (std::size_t n = 0; n < samples.size(); ++n) {
        const double a = n * 0.01 - start;
        const double b = (n + 1) * 0.01 - start;
        // Switches lie at multiples of `part`, so different floors mean one in between. The first
        // sample skipped runs from −0.0037 to 0.0063 s and holds the first switch-on; b > 0 keeps
        // the samples before the sequence in the test, where zero is expected.
        const bool holdsStep = b > 0 && std::floor(a / part) != std::floor(b / part);
        if (holdsStep)
            continue;
        const double expected = b <= 0 ? 0.0 : closedform::meanVoltage(sequence, a, b);
        ASSERT_NEAR(samples[n], expected, 1e-10 * earth.resistance * s_i0) << "sample " << n;
        ++checked;
    }
    // Guards against a skip condition that empties the test: with factor 4 and a period of 8 s, 20
    // of 4050 samples hold a switch, far below the tenth allowed.
    EXPECT_GT(checked, samples.size() * 9 / 10);
}

INSTANTIATE_TEST_SUITE_P(Cases, DebyeSuperpositionTest, testing::ValuesIn(s_debye),
                         [](const auto& info) { return info.param.name; });

// 10-point Gauss-Legendre rule on [-1, 1] (numpy.polynomial.legendre.leggauss).
constexpr std::array<double, 5> s_gl_nodes{0.14887433898163122, 0.4333953941292472,
                                           0.6794095682990244, 0.8650633666889845,
                                           0.9739065285171717};
// Each weight serves a node and its mirror image, so the five add up to 1, half the length of [-1,
// 1].
constexpr std::array<double, 5> s_gl_weights{0.295524224714753, 0.2692667193099965,
                                             0.219086362515982, 0.14945134915058036,
                                             0.06667134430868807};

// The rule on each of 8 equal panels of [a, b].
double gaussLegendre(const std::function<double(double)>& f, double a, double b) {
    constexpr int s_panels = 8;
    const double half = 0.5 * (b - a) / s_panels;
    double sum = 0.0;
    for (int panel = 0; panel < s_panels; ++panel) {
        const double middle = a + (2 * panel + 1) * half;
        for (std::size_t i = 0; i < s_gl_nodes.size(); ++i)
            sum += s_gl_weights[i] *
                   (f(middle - half * s_gl_nodes[i]) + f(middle + half * s_gl_nodes[i]));
    }
    return half * sum;
}

struct SpectrumCase {
    std::string name;
    double exponent;
    // For c = 0.3 and power 10, (s/τ)^c turns into v³/τ^c; in s itself the slope is infinite at 0,
    // where the Gauss rule converges slowly.
    int power; // s = v^power makes the response smooth in v: power·c is whole
    std::function<double(double)> response; // E_c(-x)
};

// Failures name the case.
void PrintTo(const SpectrumCase& c, std::ostream* os) {
    *os << c.name;
}

const std::vector<SpectrumCase> s_spectra{
    {"HalfByScaledErfc", 0.5, 2, [](double x) { return scaledErfc(x); }},
    {"PointThree", 0.3, 10, [](double x) { return mittagLefflerOfNegative(0.3, x); }},
    {"PointEight", 0.8, 5, [](double x) { return mittagLefflerOfNegative(0.8, x); }},
};

// ∫ E_c(-(s/τ)^c) ds over s in [s0, s1], s0 ≥ 0, in the variable v = s^(1/power).
double responseIntegral(const SpectrumCase& c, double tau, double s0, double s1) {
    const auto integrand = [&](double v) {
        const double s = std::pow(v, c.power);
        return c.power * std::pow(v, c.power - 1) * c.response(std::pow(s / tau, c.exponent));
    };
    return gaussLegendre(integrand, std::pow(s0, 1.0 / c.power), std::pow(s1, 1.0 / c.power));
}

class SpectrumSuperpositionTest : public testing::TestWithParam<SpectrumCase> {};

// Steps before the first sample, inside one sample, on a sample boundary
// and two in one sample, against the pointwise sum of the step responses.
TEST_P(SpectrumSuperpositionTest, MatchesTheDirectSumOfStepResponses) {
    const SpectrumCase& c = GetParam();
    const Earth earth{2.0, 0.4, 0.1, c.exponent};
    const double dt = 0.01;
    // The changes add up to zero, so the current is off after the last step. The product 13 * dt
    // equals the bound (n + 1) * dt of sample 12 exactly, which a rounded literal might not.
    const std::vector<Step> steps{{-0.3, 1000.0},   {0.1237, -1500.0}, {13 * dt, 700.0},
                                  {0.2512, -400.0}, {0.2577, 900.0},   {0.61, -700.0}};
    const std::size_t count = 100;
    const std::vector<double> samples = earthResponse(earth, SquareCurrent(steps), 0.0, dt, count);
    for (std::size_t n = 0; n < count; ++n) {
        const double a = n * dt;
        const double b = (n + 1) * dt;
        double current = 0.0;
        double polarisation = 0.0;
        for (const Step& step : steps) {
            // A step on the upper bound first counts in the next sample, where it acts from the
            // start.
            if (step.time >= b)
                continue;
            // A step inside the sample acts on its rest only: at 0.1237 in [0.12, 0.13] it counts
            // 0.63 of its change. The age from − step.time is then 0, never negative, as
            // responseIntegral requires.
            const double from = std::max(a, step.time);
            current += step.change * (b - from) / dt;
            polarisation +=
                step.change * responseIntegral(c, earth.tau, from - step.time, b - step.time) / dt;
        }
        // Right after a step of 1 A the response is 1 and the voltage 2 × (1 − 0.4) = 1.2; as the
        // response decays it climbs towards 2.
        const double expected = earth.resistance * (current - earth.chargeability * polarisation);
        ASSERT_NEAR(samples[n], expected, 1e-9 * earth.resistance * 1000.0) << "sample " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Exponents, SpectrumSuperpositionTest, testing::ValuesIn(s_spectra),
                         [](const auto& info) { return info.param.name; });

} // namespace
