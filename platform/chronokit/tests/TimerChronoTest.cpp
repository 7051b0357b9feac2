/*
 * Checks the stopwatch before a start, after a stop and while running, using short real sleeps.
 * Only lower bounds and order are asserted for measured times, because a sleep may last longer
 * than asked.
 */
#include "platform/chronokit/TimerChrono.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(TimerChronoTest, NewTimerReadsZero) {
    const TimerChrono timer;
    EXPECT_EQ(timer.elapsedSeconds(), 0.0);
    EXPECT_EQ(timer.toString(), "0.000000 s");
}

TEST(TimerChronoTest, StoppedTimerKeepsItsReading) {
    TimerChrono timer;
    timer.start();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    timer.stop();
    const double seconds = timer.elapsedSeconds();
    EXPECT_GE(seconds, 0.005);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // Exact equality is right here: after stop() both readings convert the same stored difference.
    EXPECT_EQ(timer.elapsedSeconds(), seconds);
    EXPECT_DOUBLE_EQ(timer.elapsedMilliseconds(), seconds * 1000.0);
}

TEST(TimerChronoTest, RunningTimerReadsUpToNow) {
    TimerChrono timer;
    timer.start();
    const double first = timer.elapsedMilliseconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_GT(timer.elapsedMilliseconds(), first);
}

}  // namespace
