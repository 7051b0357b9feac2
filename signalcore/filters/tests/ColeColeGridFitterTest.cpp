#include "signalcore/filters/fitting/ColeColeGridFitter.h"

#include "signalcore/filters/channel/MeanFilter.h"
#include "signalcore/filters/drift/ElectrodePolarizationFilter.h"
#include "signalcore/filters/fitting/ColeColeFitter.h"
#include "signalcore/model/Median.h"
#include "signalcore/model/SignalTools.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using Values = std::vector<double>;

// A polarisation drift (a Cole-Cole decay plus a level) under a +-1 square
// wave of the given period, with a little noise.
struct Drift {
    const char* name;
    double tau;
    double c;
    double amplitude;
    double level;
};

constexpr double s_noise = 0.003;

Values record(const Drift& drift, std::size_t n, std::uint64_t period) {
    std::mt19937_64 generator(11);
    std::normal_distribution<double> noise(0.0, s_noise);
    Values x(n);
    for (std::size_t i = 0; i < n; ++i) {
        const bool positive = (i / (period / 2)) % 2 == 0;
        x[i] = (positive ? 1.0 : -1.0) +
               colecole(static_cast<double>(i), drift.tau, drift.c, drift.amplitude) + drift.level +
               noise(generator);
    }
    return x;
}

ColeColeFitter pointFitter(const Values& values) {
    ColeColeFitter fitter;
    fitter.setFixedOffset(false);
    for (std::size_t k = 0; k < values.size(); ++k)
        fitter.add_point(static_cast<double>(k), values[k]);
    return fitter;
}

// The objective on the grid is the point fitter's objective on the points
// (k, value k), to rounding, wherever the minimiser may step: every band
// of the relaxation, c at and beyond the methods' limits, and parameters
// that make it undefined.
TEST(ColeColeGridFitter, ObjectiveIsThePointFittersObjective) {
    const Values values = MeanFilter(40).execute(record({"", 300.0, 0.6, 2.0, 0.3}, 2000, 40));
    const ColeColeGridFitter grid(values);
    const ColeColeFitter points = pointFitter(values);
    struct Case {
        const char* name;
        std::array<double, 4> parameters; // tau, c, M, offset
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Case& c : {
             Case{"start", {0.1, 0.5, values.front(), 0.0}},
             Case{"near the truth", {300.0, 0.6, 2.0, 0.3}},
             Case{"tiny c", {50.0, 1e-4, 1.0, 0.0}},
             Case{"c zero", {50.0, 0.0, 1.0, 0.1}},
             Case{"c negative", {50.0, -0.2, 1.0, 0.1}},
             Case{"c near one", {80.0, 0.999, 1.5, 0.0}},
             Case{"c one", {80.0, 1.0, 1.5, 0.0}},
             Case{"c above one", {200.0, 1.2, 0.5, 0.1}},
             Case{"c near two", {200.0, 1.95, 0.5, 0.1}},
             Case{"c beyond two", {200.0, 2.3, 0.5, 0.1}},
             Case{"huge tau", {1e9, 0.7, 1.0, 0.0}},
             Case{"tiny tau", {1e-300, 0.7, 1.0, 0.0}},
             Case{"tau zero", {0.0, 0.7, 1.0, 0.0}},
             Case{"tau negative", {-10.0, 0.7, 1.0, 0.0}},
             Case{"tau negative, c one", {-1e4, 1.0, 1.0, 0.0}},
             Case{"NaN", {nan, 0.7, 1.0, 0.0}},
         }) {
        const double expected = points(c.parameters.data());
        const double actual = grid(c.parameters.data());
        if (std::isnan(expected))
            EXPECT_TRUE(std::isnan(actual)) << c.name;
        else
            EXPECT_NEAR(actual, expected, 1e-12 * std::abs(expected)) << c.name;
    }
}

// The objective keeps the relaxation of a few tau and c between calls.
// Whatever the order the minimiser asks in, each call gives the bits of a
// fitter that has worked out nothing yet, and the point fitter's objective
// to rounding.
struct CallOrder {
    const char* name;
    std::vector<std::array<double, 4>> calls; // tau, c, M, offset
};

class ObjectiveCallOrder : public ::testing::TestWithParam<CallOrder> {};

TEST_P(ObjectiveCallOrder, EachCallIsTheObjectiveOfAFreshFitter) {
    const Values values = MeanFilter(40).execute(record({"", 300.0, 0.6, 2.0, 0.3}, 2000, 40));
    const ColeColeGridFitter grid(values);
    const ColeColeFitter points = pointFitter(values);
    const auto& calls = GetParam().calls;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const double actual = grid(calls[i].data());
        const double fresh = ColeColeGridFitter(values)(calls[i].data());
        const double expected = points(calls[i].data());
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(actual)) << "call " << i;
            continue;
        }
        EXPECT_EQ(actual, fresh) << "call " << i;
        EXPECT_NEAR(actual, expected, 1e-12 * std::abs(expected)) << "call " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, ObjectiveCallOrder,
                         ::testing::Values(CallOrder{"GradientBackToTheCentre",
                                                     {{300.0, 0.6, 2.0, 0.3},
                                                      {300.03, 0.6, 2.0, 0.3},
                                                      {299.97, 0.6, 2.0, 0.3},
                                                      {300.0, 0.6001, 2.0, 0.3},
                                                      {300.0, 0.5999, 2.0, 0.3},
                                                      {300.0, 0.6, 2.001, 0.3},
                                                      {300.0, 0.6, 2.0, 0.301}}},
                                           CallOrder{"LineSearchThenANewCentre",
                                                     {{300.0, 0.6, 2.0, 0.3},
                                                      {300.03, 0.6, 2.0, 0.3},
                                                      {300.0, 0.6001, 2.0, 0.3},
                                                      {310.0, 0.62, 2.1, 0.28},
                                                      {320.0, 0.64, 2.2, 0.26},
                                                      {320.03, 0.64, 2.2, 0.26},
                                                      {320.0, 0.6401, 2.2, 0.26},
                                                      {320.0, 0.64, 2.201, 0.26},
                                                      {300.0, 0.6, 2.0, 0.3},
                                                      {320.0, 0.64, 2.2, 0.26}}},
                                           CallOrder{"TwoPointsInTurn",
                                                     {{300.0, 0.6, 2.0, 0.3},
                                                      {150.0, 0.9, 1.0, 0.0},
                                                      {300.0, 0.6, 2.1, 0.3},
                                                      {150.0, 0.9, 1.1, 0.0},
                                                      {300.0, 0.6, 2.0, 0.3}}},
                                           CallOrder{"StepsAlongOneParameterOnly",
                                                     {{300.0, 0.6, 2.0, 0.3},
                                                      {300.0, 0.61, 2.0, 0.3},
                                                      {300.0, 0.62, 2.0, 0.3},
                                                      {300.0, 0.6, 2.0, 0.3},
                                                      {310.0, 0.6, 2.0, 0.3},
                                                      {300.0, 0.61, 2.0, 0.3}}},
                                           CallOrder{"NegativeCIsZero",
                                                     {{300.0, -0.1, 2.0, 0.3},
                                                      {300.0, 0.0, 2.0, 0.3},
                                                      {300.0, 0.1, 2.0, 0.3},
                                                      {300.0, -0.2, 2.0, 0.3},
                                                      {300.0, 0.0, 1.0, 0.3}}},
                                           CallOrder{"HostileSteps",
                                                     {{300.0, 0.6, 2.0, 0.3},
                                                      {-300.0, 0.6, 2.0, 0.3},
                                                      {0.0, 0.6, 2.0, 0.3},
                                                      {300.0, 2.5, 2.0, 0.3},
                                                      {300.0, 0.6, 2.0, 0.3},
                                                      {1e300, 0.6, 2.0, 0.3},
                                                      {300.0, 0.6, 1e150, 0.3}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ColeColeGridFitter, NoValueIsNoFit) {
    ColeColeGridFitter fitter({});
    EXPECT_FALSE(fitter.Minimize());
    EXPECT_EQ(fitter.getTau(), 0.0);
    EXPECT_EQ(fitter.getC(), 1.0);
    EXPECT_EQ(fitter.getM(), 0.0);
    EXPECT_EQ(fitter.getOffset(), 0.0);
}

// The filter as it was written first, one Mittag-Leffler evaluation per
// point: the smoothed record fitted point by point, the fitted curve
// evaluated by colecole at every sample, then the median subtracted.
double pointByPointFilter(Values& data, std::uint64_t period) {
    ColeColeFitter fitter = pointFitter(MeanFilter(period).execute(data));
    if (!fitter.Minimize())
        return 0.0;
    double largest = 0.0;
    for (std::size_t i = 0; i < data.size(); ++i) {
        const double p =
            colecole(static_cast<double>(i), fitter.getTau(), fitter.getC(), fitter.getM()) +
            fitter.getOffset();
        data[i] -= p;
        largest = std::max(largest, std::abs(p));
    }
    const double level = median(data.cbegin(), data.cend());
    for (double& v : data)
        v -= level;
    return std::abs(level) + largest;
}

class FilterAgainstPointByPoint : public ::testing::TestWithParam<Drift> {};

// The minimiser sees the same objective to rounding. Its stopping rule
// (EDM below 2e-6 on objectives of about 1e-4) leaves the minimum loosely
// determined: a change of the data by 1e-15 relative alone already turns
// the point-by-point fits of these records into failures. The filtered
// records agree to a tenth of the noise.
TEST_P(FilterAgainstPointByPoint, FiltersTheSameRecord) {
    constexpr std::uint64_t period = 60;
    const Values x = record(GetParam(), 1500, period);
    Values expected = x;
    const double expectedChange = pointByPointFilter(expected, period);
    Values actual = x;
    const double change = ElectrodePolarizationFilter().executeInPlace(
        actual, period, HighPrecisionTime::s_millisecond, {}, InjectionType::RhoOnly);
    constexpr double tolerance = 0.1 * s_noise;
    EXPECT_NEAR(change, expectedChange, tolerance);
    for (std::size_t i = 0; i < x.size(); ++i)
        ASSERT_NEAR(actual[i], expected[i], tolerance) << "sample " << i;
}

INSTANTIATE_TEST_SUITE_P(Drifts, FilterAgainstPointByPoint,
                         ::testing::Values(Drift{"Debye", 200.0, 1.0, 1.0, 0.2},
                                           Drift{"Broad", 150.0, 0.4, 2.0, -0.5},
                                           Drift{"Narrow", 400.0, 0.85, 0.7, 0.0},
                                           Drift{"Flat", 1e5, 0.5, 0.0, 0.1}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
