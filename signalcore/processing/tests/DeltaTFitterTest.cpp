#include "signalcore/processing/DeltaTFitter.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

struct Point {
    double delta;
    double R;
    double Sp;
};

double evaluate(const std::vector<double>& v, const std::vector<double>& i, double ratio, Point x) {
    const deltaT_fitter objective(v.cbegin(), v.cend(), i.cbegin(), i.cend(), ratio);
    const double parameters[] = {x.delta, x.R, x.Sp};
    return objective(parameters);
}

// Values worked out by hand from the definition of the misfit.
struct HandCase {
    std::string name;
    std::vector<double> v;
    std::vector<double> i;
    double ratio; // I sample time / V sample time
    Point x;
    bool walksOverV;
    double expected;
};

std::ostream& operator<<(std::ostream& out, const HandCase& c) {
    return out << c.name;
}

class DeltaTFitterByHand : public testing::TestWithParam<HandCase> {};

TEST_P(DeltaTFitterByHand, GivesTheWorkedValue) {
    const HandCase& c = GetParam();
    const deltaT_fitter objective(c.v.cbegin(), c.v.cend(), c.i.cbegin(), c.i.cend(), c.ratio);
    EXPECT_EQ(objective.walksOverV(), c.walksOverV);
    EXPECT_DOUBLE_EQ(evaluate(c.v, c.i, c.ratio, c.x), c.expected);
}

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Cases, DeltaTFitterByHand,
    testing::Values(
        // I read at 0.5 and 1.5: residuals 2*0.5+1-1 = 1 and 2*1.5+1-5 = -1.
        HandCase{"OverVBetweenSamples", {1, 5}, {0, 1, 2, 3}, 1.0, {0.5, 2, 1}, true, 1.0},
        // 2.5 is inside (residual 5), 3.5 lacks its right neighbour: (25 + 100) / 2.
        HandCase{"OverVPastTheEnd", {1, 5}, {0, 1, 2, 3}, 1.0, {2.5, 2, 1}, true, 62.5},
        // Both positions before the first I sample.
        HandCase{"OverVBeforeTheStart", {1, 5}, {0, 1, 2, 3}, 1.0, {-1.5, 2, 1}, true, 100.0},
        // Exactly on the last I sample: no right neighbour, penalised.
        HandCase{"OverVOnTheLastSample", {3}, {0, 1, 2, 3}, 1.0, {3.0, 1, 0}, true, 100.0},
        // V twice as slow (ratio 1/2): positions 0.5 and 2.5 give 5 and 25.
        HandCase{"OverVSlowerV", {5, 20}, {0, 10, 20, 30, 40}, 0.5, {0.25, 1, 0}, true, 12.5},
        // One V sample, ten I samples: the walk goes over V (position 4.25).
        HandCase{
            "OneVSampleTenI", {3}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 1.0, {4.25, 2, -6}, true, 0.25},
        // Walk over I: V read at 0.5 and 1.5 (residual -5 each), 2.5 outside.
        HandCase{"OverIEqualLengths", {10, 20, 30}, {1, 2, 3}, 1.0, {-0.5, 10, 0}, false, 50.0},
        // I twice as slow (ratio 2): V read at 0.5 and 2.5, residual Sp = 1.
        HandCase{"OverISlowerI", {0, 1, 2, 3, 4}, {0.5, 2.5}, 2.0, {-0.5, 1, 1}, false, 1.0},
        // Walk over I with the shift pushing every position past the end.
        HandCase{"OverIShiftedAway", {0, 1, 2, 3, 4}, {0.5, 2.5}, 2.0, {-10, 1, 1}, false, 100.0},
        // Positions that are not numbers or infinite count as outside.
        HandCase{"NotANumberShift", {1, 5}, {0, 1, 2, 3}, 1.0, {nan, 2, 1}, true, 100.0},
        HandCase{"InfiniteShift", {10, 20, 30}, {1, 2, 3}, 1.0, {inf, 10, 0}, false, 100.0},
        HandCase{"HugeShift", {1, 5}, {0, 1, 2, 3}, 1.0, {-1e300, 2, 1}, true, 100.0}),
    [](const auto& info) { return info.param.name; });

// The misfit straight from its definition, in long double, finding the left
// neighbour of each position by counting rather than by rounding.
long double referenceMisfit(const std::vector<double>& v, const std::vector<double>& i,
                            double ratio, Point x) {
    const bool overV = v.size() < i.size();
    const std::vector<double>& walked = overV ? v : i;
    const std::vector<double>& other = overV ? i : v;
    const long double step = overV ? 1.0L / ratio : ratio;
    long double sum = 0.0L;
    for (std::size_t j = 0; j < walked.size(); ++j) {
        const long double p = overV ? (x.delta + j) * step : j * step - x.delta;
        std::size_t k = 0;
        while (k + 1 < other.size() && k + 1 <= p)
            ++k;
        if (!(p >= 0.0L) || k + 1 >= other.size()) {
            sum += 100.0L;
            continue;
        }
        const long double w = p - k;
        const long double read = (1 - w) * other[k] + w * other[k + 1];
        const long double r = overV ? x.R * read + x.Sp - walked[j] : x.R * walked[j] + x.Sp - read;
        sum += r * r;
    }
    return sum / walked.size();
}

struct RandomCase {
    std::string name;
    std::size_t nV;
    std::size_t nI;
    double ratio;
};

std::ostream& operator<<(std::ostream& out, const RandomCase& c) {
    return out << c.name;
}

class DeltaTFitterAgainstDefinition : public testing::TestWithParam<RandomCase> {};

TEST_P(DeltaTFitterAgainstDefinition, MatchesOnRandomSeries) {
    const RandomCase& c = GetParam();
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> value(-3.0, 3.0);
    std::uniform_real_distribution<double> shift(-6.0, 6.0);
    for (int trial = 0; trial < 50; ++trial) {
        std::vector<double> v(c.nV);
        std::vector<double> i(c.nI);
        for (double& s : v)
            s = value(random);
        for (double& s : i)
            s = value(random);
        const Point x{shift(random), value(random), value(random)};
        const double expected = static_cast<double>(referenceMisfit(v, i, c.ratio, x));
        EXPECT_NEAR(evaluate(v, i, c.ratio, x), expected, 1e-12 * (1.0 + expected))
            << "trial " << trial << " at (" << x.delta << ", " << x.R << ", " << x.Sp << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DeltaTFitterAgainstDefinition,
                         testing::Values(RandomCase{"OneVTenI", 1, 10, 1.0},
                                         RandomCase{"TenVOneI", 10, 1, 1.0},
                                         RandomCase{"EqualLengths", 7, 7, 1.0},
                                         RandomCase{"ShorterVSlowerV", 6, 13, 0.5},
                                         RandomCase{"ShorterVFasterV", 9, 12, 2.0},
                                         RandomCase{"LongerVSlowerI", 12, 7, 0.37},
                                         RandomCase{"LongerVFasterI", 40, 3, 3.1}),
                         [](const auto& info) { return info.param.name; });

// V[j] = 2 I[j - 3] + 0.5 at equal sample times: at (-3, 2, 0.5) every term
// with both neighbours is 0, so the misfit is 100 per outside position
// over the walked length.
struct LagCase {
    std::string name;
    std::size_t nV;
    std::size_t nI;
    int outside;
};

std::ostream& operator<<(std::ostream& out, const LagCase& c) {
    return out << c.name;
}

class DeltaTFitterAtTheTrueLag : public testing::TestWithParam<LagCase> {};

TEST_P(DeltaTFitterAtTheTrueLag, CostsOnlyTheOutsidePositions) {
    const LagCase& c = GetParam();
    const auto current = [](int k) { return std::sin(0.7 * k) + 0.1 * k; };
    std::vector<double> i(c.nI);
    for (std::size_t k = 0; k < c.nI; ++k)
        i[k] = current(static_cast<int>(k));
    std::vector<double> v(c.nV);
    for (std::size_t j = 0; j < c.nV; ++j)
        v[j] = 2.0 * current(static_cast<int>(j) - 3) + 0.5;
    const double walked = static_cast<double>(std::min(c.nV, c.nI));
    EXPECT_NEAR(evaluate(v, i, 1.0, {-3.0, 2.0, 0.5}), 100.0 * c.outside / walked, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, DeltaTFitterAtTheTrueLag,
                         // Over V, V samples 0 to 2 fall before I. Over I at equal lengths, the
                         // last four I samples are outside: three past V and one on its last
                         // sample, which lacks a right neighbour.
                         testing::Values(LagCase{"OverV", 10, 20, 3},
                                         LagCase{"OverIEqualLengths", 12, 12, 4},
                                         LagCase{"OverILongerV", 30, 10, 0}),
                         [](const auto& info) { return info.param.name; });

} // namespace
