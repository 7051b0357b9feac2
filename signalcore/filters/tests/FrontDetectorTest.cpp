#include "signalcore/filters/detectors/BTFrontDetector.h"
#include "signalcore/filters/detectors/ExpAvgFrontDetector.h"
#include "signalcore/filters/detectors/LocalPeriodMean.h"
#include "signalcore/filters/detectors/MexicanHatFrontDetector.h"
#include "signalcore/filters/detectors/SamrelFrontDetector.h"
#include "signalcore/filters/detectors/ZFrontDetector.h"
#include "signalcore/filters/tests/FilterTestSupport.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

using filtertest::CancelAfter;
constexpr std::uint64_t s_none = std::numeric_limits<std::uint64_t>::max();

// A +, 0, -, 0 injection of `period` samples over a linear drift and
// normal noise, sampled at whole sample times; its fronts (the starts of
// each polarity) lie at firstFront + k period / 2, firstFront fractional.
struct Injection {
    std::vector<double> samples;
    std::vector<std::uint64_t> fronts; // the first sample of each polarity
};

Injection injection(std::uint64_t period, double firstFront, double noise, double drift,
                    double amplitude, std::size_t n, unsigned seed) {
    std::mt19937_64 generator(seed);
    std::normal_distribution<double> normal;
    const double half = static_cast<double>(period / 2);
    Injection result;
    result.samples.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i);
        const double since = t - firstFront;
        const double k = std::floor(since / half);
        const bool on = since >= 0.0 && since - k * half < half / 2.0;
        const double polarity = static_cast<std::int64_t>(k) % 2 == 0 ? 1.0 : -1.0;
        result.samples[i] =
            (on ? amplitude * polarity : 0.0) + drift * t + noise * normal(generator);
    }
    for (double f = firstFront; f < static_cast<double>(n); f += half) {
        result.fronts.push_back(static_cast<std::uint64_t>(std::ceil(f)));
    }
    return result;
}

struct DetectorCase {
    const char* name;
    std::shared_ptr<FrontDetector> detector;
    std::int64_t earliest; // the window, relative to the true front sample
    std::int64_t latest;
};

std::vector<DetectorCase> searchingDetectors() {
    return {{"BTFrontDetector", std::make_shared<BTFrontDetector>(), 0, 1},
            {"ExpAvgFrontDetector", std::make_shared<ExpAvgFrontDetector>(), 0, 2},
            {"MexicanHatFrontDetector", std::make_shared<MexicanHatFrontDetector>(), -2, 0},
            // Reports three samples after the deviating sample.
            {"ZFrontDetector", std::make_shared<ZFrontDetector>(), 3, 4}};
}

struct Conditions {
    double noise;
    double drift; // per sample, against an amplitude of 1
};

TEST(FrontDetectors, FindEachFrontInsideTheirWindow) {
    const std::vector<Conditions> conditions = {{0.0, 0.0},   {0.0, 1e-3},  {0.01, 0.0},
                                                {0.01, 1e-4}, {0.05, 1e-4}, {0.05, 1e-3}};
    std::mt19937_64 offsets(11);
    std::uniform_real_distribution<double> fraction(0.0, 1.0);
    for (const DetectorCase& d : searchingDetectors()) {
        for (const Conditions& c : conditions) {
            for (const std::uint64_t period : {200u, 1000u}) {
                const double firstFront = 2.3 * static_cast<double>(period) + fraction(offsets);
                const Injection wave =
                    injection(period, firstFront, c.noise, c.drift, 1.0, 10 * period, 5);
                DummyProgressCallback progress;
                for (std::size_t k = 0; k < 6; ++k) {
                    const std::uint64_t truth = wave.fronts[k];
                    const auto [front, score] =
                        d.detector->detect(progress, wave.samples, truth - period / 8, 0.0, period);
                    ASSERT_NE(front, s_none)
                        << d.name << " noise " << c.noise << " drift " << c.drift << " front " << k;
                    const auto offset =
                        static_cast<std::int64_t>(front) - static_cast<std::int64_t>(truth);
                    EXPECT_GE(offset, d.earliest)
                        << d.name << " noise " << c.noise << " drift " << c.drift;
                    EXPECT_LE(offset, d.latest)
                        << d.name << " noise " << c.noise << " drift " << c.drift;
                }
            }
        }
    }
}

TEST(FrontDetectors, StopAtOnceWhenCancelled) {
    const std::vector<double> flat(8000, 1.5);
    for (const DetectorCase& d : searchingDetectors()) {
        for (const std::uint64_t limit : {1u, 5u, 100u}) {
            CancelAfter progress(limit);
            EXPECT_EQ(d.detector->detect(progress, flat, 10, 0.0, 400).first, s_none) << d.name;
            EXPECT_EQ(progress.calls(), limit) << d.name;
        }
    }
}

// Invalid starts and periods, an empty record, a record without fronts:
// nothing is found and nothing outside the samples is read.
TEST(FrontDetectors, FindNothingWithoutUsableInput) {
    const std::vector<double> constant(1000, 0.5);
    struct Input {
        std::uint64_t start;
        std::uint64_t period;
    };
    const std::vector<Input> inputs = {{1000, 200}, {s_none, 200}, {0, 0},
                                       {0, 1},      {0, 15},       {0, std::uint64_t{1} << 63},
                                       {0, s_none}, {999, 200},    {0, 200}};
    DummyProgressCallback progress;
    for (const DetectorCase& d : searchingDetectors()) {
        for (const Input& in : inputs) {
            for (const double threshold : {-1.0, 0.0, 0.5}) {
                EXPECT_EQ(
                    d.detector->detect(progress, constant, in.start, threshold, in.period).first,
                    s_none)
                    << d.name << " start " << in.start << " period " << in.period;
            }
            EXPECT_EQ(d.detector->detect(progress, {}, in.start, 0.0, in.period).first, s_none)
                << d.name;
        }
    }
    const SamrelFrontDetector samrel;
    for (const Input& in :
         {Input{1000, 200}, Input{s_none, 200}, Input{0, 0}, Input{5, 1}, Input{999, 600}}) {
        EXPECT_EQ(samrel.detect(progress, constant, in.start, 0.0, in.period).first, s_none)
            << in.start;
    }
    EXPECT_EQ(samrel.detect(progress, {}, 0, 0.0, 200).first, s_none);
}

TEST(SamrelFrontDetector, RoundsTheStartUpToHalfPeriods) {
    struct Case {
        std::size_t n;
        std::uint64_t start;
        std::uint64_t expected;
    };
    // A front at index N, the end of the record, is reported like any other;
    // only one beyond it is not found.
    const std::vector<Case> cases = {{2000, 1000, 1000},   {2000, 1001, 1200}, {1100, 1001, s_none},
                                     {1199, 1001, s_none}, {1200, 1001, 1200}, {2000, 0, 0}};
    CancelAfter progress(1); // never asked
    for (const Case& c : cases) {
        const auto [front, score] =
            SamrelFrontDetector().detect(progress, std::vector<double>(c.n), c.start, 0.0, 400);
        EXPECT_EQ(front, c.expected) << c.n << " samples, start " << c.start;
        EXPECT_EQ(score, c.expected == s_none ? 0.0 : 1.0);
    }
    EXPECT_EQ(progress.calls(), 0u);
}

TEST(ZFrontDetector, FindsTheStepOfTheWorkedExample) {
    std::vector<double> x(400, 0.0);
    std::fill(x.begin() + 200, x.end(), 1.0);
    DummyProgressCallback progress;
    const auto [front, score] = ZFrontDetector().detect(progress, x, 0, 0.0, 100);
    EXPECT_EQ(front, 203u);
    EXPECT_EQ(score, 1.0);
}

TEST(BTFrontDetector, UsesThresholdPointTwoInPlaceOfANonPositiveOne) {
    const std::uint64_t period = 200;
    DummyProgressCallback progress;
    const Injection unit = injection(period, 450.5, 0.0, 0.0, 1.0, 4000, 1);
    const double unitScore =
        BTFrontDetector().detect(progress, unit.samples, 430, 1e-9, period).second;
    ASSERT_GT(unitScore, 0.0);
    // A wave whose best score is 0.1.
    const Injection weak = injection(period, 450.5, 0.0, 0.0, 0.1 / unitScore, 4000, 1);
    EXPECT_NE(BTFrontDetector().detect(progress, weak.samples, 430, 0.05, period).first, s_none);
    EXPECT_EQ(BTFrontDetector().detect(progress, weak.samples, 430, 0.0, period).first, s_none);
    EXPECT_EQ(BTFrontDetector().detect(progress, weak.samples, 430, -3.0, period).first, s_none);
    EXPECT_EQ(BTFrontDetector().detect(progress, std::vector<double>(202), 0, 0.0, period).first,
              s_none);
}

TEST(ExpAvgFrontDetector, FindsNothingOnAFlatRecord) {
    DummyProgressCallback progress;
    for (const double threshold : {-5.0, 0.0, 0.1, 10.0}) {
        EXPECT_EQ(ExpAvgFrontDetector()
                      .detect(progress, std::vector<double>(3000, 2.0), 0, threshold, 400)
                      .first,
                  s_none);
    }
}

TEST(LocalPeriodMean, TakesTheWindowThatFitsTheRecord) {
    std::vector<double> x(100);
    std::iota(x.begin(), x.end(), 0.0);                     // the mean of [a, b) is (a + b - 1) / 2
    const std::uint64_t period = 20;                        // h = 10
    EXPECT_DOUBLE_EQ(localPeriodMean(x, 50, period), 49.5); // [40, 60)
    EXPECT_DOUBLE_EQ(localPeriodMean(x, 5, period), 9.5);   // the first period
    EXPECT_DOUBLE_EQ(localPeriodMean(x, 95, period), 89.5); // the last period
    EXPECT_DOUBLE_EQ(localPeriodMean(x, 10, period), 49.5); // p = h: all samples
    EXPECT_DOUBLE_EQ(localPeriodMean(x, 90, period), 49.5); // p = n - h: all samples
    EXPECT_DOUBLE_EQ(localPeriodMean(x, 50, 300), 49.5);    // a period longer than the record
    EXPECT_DOUBLE_EQ(localPeriodMean(x, 50, 1), 49.5);      // no half period
}

} // namespace
