/*
 * Checks the running average of step durations and the remaining time derived from it, using a
 * clock moved by hand. A step measures the time since the previous step or restart and weighs the
 * old average by its position: (duration + position * average) / (position + 1). The estimate
 * passed to the callback is that average times (maximum - position).
 */
#include "batch/core/report/RemainingTimeEstimate.h"

#include <chrono>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

using namespace std::chrono_literals;

// A clock that moves only when told, and the estimates handed on.
class EstimateWithManualClock : public testing::Test {
protected:
    // Declared before m_estimate, whose clock callback reads it: time is measured from
    // construction on, so the value must already be set by then.
    RemainingTimeEstimate::Clock::time_point m_now{};
    std::vector<std::int64_t> m_estimates;
    RemainingTimeEstimate m_estimate{[this](std::int64_t ms) { m_estimates.push_back(ms); },
                                     [this] { return m_now; }};
};

// The average starts at 0 and position 1 gives that zero weight, so it climbs towards 1000 without
// reaching it. The estimates are 500 * 9, 666.67 * 8 and 750 * 7.
TEST_F(EstimateWithManualClock, OneSecondStepsApproachTheStepTime) {
    m_estimate.restart();
    for (int position = 1; position <= 3; ++position) {
        m_now += 1s;
        m_estimate.step(position, 10);
    }
    // Averages 1000 / 2, (1000 + 2 * 500) / 3, (1000 + 3 * 666.67) / 4.
    EXPECT_EQ(m_estimates, (std::vector<std::int64_t>{4500, 5333, 5250}));
    EXPECT_DOUBLE_EQ(m_estimate.averageMilliseconds(), 750.0);
}

TEST_F(EstimateWithManualClock, FirstStepAfterARangeChangeIsHalfItsDuration) {
    m_now += 1h; // before the range change: not measured
    m_estimate.restart();
    m_now += 1s;
    m_estimate.step(1, 10);
    EXPECT_DOUBLE_EQ(m_estimate.averageMilliseconds(), 500.0);
}

TEST_F(EstimateWithManualClock, RangeChangeKeepsTheAverage) {
    m_now += 1s;
    m_estimate.step(1, 4); // average 500
    m_now += 10s;          // time spent before the new range: not measured
    m_estimate.restart();
    m_now += 2s;
    m_estimate.step(1, 3); // (2000 + 1 * 500) / 2
    EXPECT_DOUBLE_EQ(m_estimate.averageMilliseconds(), 1250.0);
    // Two steps remain of the new range of 3: 1250 * 2.
    EXPECT_EQ(m_estimates.back(), 2500);
}

TEST_F(EstimateWithManualClock, StepBeforeAnyRangeChangeMeasuresFromConstruction) {
    m_now += 4s;
    // At position 0 the old average has no weight, so the step's full 4000 ms count, times the 2
    // steps left.
    m_estimate.step(0, 2);
    EXPECT_DOUBLE_EQ(m_estimate.averageMilliseconds(), 4000.0);
    EXPECT_EQ(m_estimates, (std::vector<std::int64_t>{8000}));
}

TEST_F(EstimateWithManualClock, TimeSpentHandingOnTheEstimateIsNotMeasured) {
    // The callback itself moves the clock. The next measurement must begin after it returns,
    // otherwise the second step would last 6000 ms and the average would be 3500.
    RemainingTimeEstimate estimate([this](std::int64_t) { m_now += 5s; }, [this] { return m_now; });
    m_now += 1s;
    estimate.step(0, 10);
    m_now += 1s;
    estimate.step(1, 10); // (1000 + 1 * 1000) / 2: the 5 s of the caption fall outside
    EXPECT_DOUBLE_EQ(estimate.averageMilliseconds(), 1000.0);
}

TEST_F(EstimateWithManualClock, StepsLongerThan32BitMillisecondsKeepTheirDuration) {
    // More than a signed 32-bit integer can hold (2 147 483 647).
    m_now += std::chrono::hours(24 * 30); // 2 592 000 000 ms
    m_estimate.step(0, 3);
    EXPECT_EQ(m_estimates, (std::vector<std::int64_t>{3LL * 2'592'000'000}));
}

TEST_F(EstimateWithManualClock, RemainingTimeBeyond64BitsIsHeldAtTheLargestCount) {
    // 3 153 600 000 000 ms; two of them still fit the clock's nanoseconds.
    const auto hundredYears = std::chrono::hours(24 * 365 * 100);
    m_now += hundredYears;
    m_estimate.step(0, 1000);
    m_now += hundredYears;
    // Two equal steps leave the average unchanged, but multiplied by about two billion remaining
    // steps it exceeds 64 bits, so the result is capped instead of overflowing.
    m_estimate.step(1, std::numeric_limits<int>::max());
    EXPECT_EQ(m_estimates, (std::vector<std::int64_t>{3'153'600'000'000'000LL,
                                                      std::numeric_limits<std::int64_t>::max()}));
}

TEST_F(EstimateWithManualClock, PositionBeyondTheMaximumGivesANegativeEstimate) {
    m_now += 1s;
    m_estimate.step(0, 0); // average 1000
    m_now += 1s;
    // The average stays at 1000 and is multiplied by 1 - 2; the negative result is passed on, not
    // raised to 0.
    m_estimate.step(2, 1); // (1000 + 2 * 1000) / 3, one step beyond the maximum
    EXPECT_EQ(m_estimates.back(), -1000);
}

// The weight is held at 0, as -1 would make the divisor zero. The remaining steps still use the
// real position: 1000 * (1 + 1) and 3000 * (1 + 5).
TEST_F(EstimateWithManualClock, NegativePositionsWeighNothing) {
    m_now += 1s;
    m_estimate.step(-1, 1);
    m_now += 3s;
    m_estimate.step(-5, 1);
    EXPECT_DOUBLE_EQ(m_estimate.averageMilliseconds(), 3000.0);
    EXPECT_EQ(m_estimates, (std::vector<std::int64_t>{2000, 18000}));
}

} // namespace
