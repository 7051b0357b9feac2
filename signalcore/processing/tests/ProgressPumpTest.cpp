/*
 * Runs each pump body against a callback that counts steps and cancellation polls, then runs the
 * time-offset fit with such a callback. In the pump tests the callback is declared outside the
 * block that holds the ScopedPump, so it outlives the pump, and the final counts are read after
 * that block closes. The fit tests start no pump themselves and see only its effect on the
 * callback they pass in.
 */
#include "signalcore/processing/ProgressPump.h"

#include "signalcore/processing/TimeOffsetFit.h"
#include "signalcore/processing/tests/TimeOffsetSignals.h"

#include <chrono>
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
using progresspump::PumpBody;
using progresspump::ScopedPump;
using timeoffset_test::CountingProgress;

struct PumpCase {
    std::string name;
    PumpBody body;
    std::chrono::milliseconds interval;
};

// GoogleTest prints the parameter of a failing case through this operator; without it the message
// would show raw bytes.
std::ostream& operator<<(std::ostream& out, const PumpCase& c) {
    return out << c.name;
}

class Pump : public testing::TestWithParam<PumpCase> {};

TEST_P(Pump, StepsFromItsOwnThreadWhileTheStepRuns) {
    CountingProgress progress;
    {
        const ScopedPump pump(GetParam().body, progress);
        // Covers several intervals of either body, 50 ms or 100 ms, so one step is due even on a
        // slow machine.
        std::this_thread::sleep_for(300ms);
    }
    EXPECT_GE(progress.steps(), 1);
    EXPECT_EQ(progress.stepsOnOwnerThread(), 0);
}

TEST_P(Pump, WaitsItsIntervalBetweenSteps) {
    CountingProgress progress;
    {
        const ScopedPump pump(GetParam().body, progress);
        // Three steps give two gaps to measure. If the wait fails, ASSERT_TRUE returns from the
        // test and the pump is still destroyed before the callback.
        ASSERT_TRUE(progress.waitForSteps(3));
    }
    // Only a lower bound: a loaded machine makes the gaps longer, never shorter.
    EXPECT_GE(progress.shortestGap(), GetParam().interval - 2ms);
}

TEST_P(Pump, StopsForGoodOnCancellation) {
    CountingProgress progress(2); // cancelled once two steps were made
    {
        const ScopedPump pump(GetParam().body, progress);
        ASSERT_TRUE(progress.waitForCancelAnswer());
        // The pump has ended by itself: give it the time of several steps to
        // show that it does not go on.
        std::this_thread::sleep_for(GetParam().interval * 3);
    }
    EXPECT_EQ(progress.steps(), 2);
    // The pump polls before each step: poll, step, poll, step, then a third poll that answers
    // cancelled and ends it.
    EXPECT_EQ(progress.polls(), 3);
    EXPECT_EQ(progress.stepsAfterCancel(), 0);
}

TEST_P(Pump, NeverStepsForACancelledCallback) {
    CountingProgress progress(0);
    {
        const ScopedPump pump(GetParam().body, progress);
        ASSERT_TRUE(progress.waitForCancelAnswer());
    }
    EXPECT_EQ(progress.steps(), 0);
    // The first poll already answers cancelled, so no step follows it.
    EXPECT_EQ(progress.polls(), 1);
}

INSTANTIATE_TEST_SUITE_P(Bodies, Pump,
                         testing::Values(PumpCase{"A", progresspump::pumpA, 50ms},
                                         PumpCase{"B", progresspump::pumpB, 100ms}),
                         [](const auto& info) { return info.param.name; });

// A callback whose Step fails ends the pump, not the process.
class ThrowingProgress : public CountingProgress {
public:
    void Step() override {
        // Count first, then throw: otherwise waitForSteps(1) would never see the step.
        CountingProgress::Step();
        throw std::runtime_error("bar gone");
    }
};

TEST(PumpWithAFailingCallback, EndsThePumpOnly) {
    ThrowingProgress progress;
    {
        const ScopedPump pump(progresspump::pumpA, progress);
        ASSERT_TRUE(progress.waitForSteps(1));
        // Three intervals of pumpA, in which a surviving pump would poll or step again.
        std::this_thread::sleep_for(150ms);
    }
    EXPECT_EQ(progress.steps(), 1);
    EXPECT_EQ(progress.polls(), 1);
}

// ---------------------------------------------------------------------------
// The pump around the time-offset fit.

class PumpedFit : public testing::Test {
protected:
    // A fit long enough for the pump to run: 200 s at 1 ms.
    void SetUp() override {
        const HighPrecisionTime start = timeoffset_test::epoch();
        const HighPrecisionTime dt = HighPrecisionTime::s_millisecond;
        i = timeoffset_test::record(start, dt, 200'000, 1.0, 0.0);
        v = timeoffset_test::record(start, dt, 200'000, 2.0, 0.1,
                                    timeoffset_test::microseconds(700));
    }

    timeoffset::ClockError fit(ProgressCallback& progress) {
        return timeoffset::fitDeltaT(v, 100, 199'900, i, 0, 200'000, nullptr, nullptr, progress);
    }

    std::shared_ptr<fakes::FakeChannel> i;
    std::shared_ptr<fakes::FakeChannel> v;
};

TEST_F(PumpedFit, StepsTheCallersBarFromTheSecondThread) {
    CountingProgress progress;
    const auto error = fit(progress);
    EXPECT_GE(progress.steps(), 1);
    EXPECT_EQ(progress.stepsOnOwnerThread(), 0);
    // 7e5 ns is the 700 microseconds set in SetUp, less than one 1 ms sample; the tolerance is 20
    // microseconds.
    EXPECT_NEAR(static_cast<double>(error.first.toNanoseconds()), 7e5, 2e4);
}

TEST_F(PumpedFit, ACancelledCallbackStillGetsTheResult) {
    DummyProgressCallback quiet;
    const auto expected = fit(quiet);
    CountingProgress cancelled(0);
    // Exact equality: cancelling may silence the bar but must not alter the fit.
    EXPECT_EQ(fit(cancelled), expected);
    EXPECT_EQ(cancelled.steps(), 0);
}

} // namespace
