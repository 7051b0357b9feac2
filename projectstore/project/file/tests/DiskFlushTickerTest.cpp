/*
 * Runs a ticker against a progress object that counts its calls, to show that the steps come from
 * a thread of the ticker's own, end with its destruction and involve no cancellation question.
 */
#include "projectstore/project/file/DiskFlushTicker.h"

#include "commonkit/ProgressCallback.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Counts the steps and the cancellation questions, from any thread.
class CountingProgress : public DummyProgressCallback {
public:
    bool IsCancelled() const override {
        ++questions;
        return true;
    }
    void Step() override {
        ++steps;
        stepThread = std::this_thread::get_id();
    }

    mutable std::atomic<int> questions = 0;
    std::atomic<int> steps = 0;
    // Not atomic, so the test reads it after the ticker is gone.
    std::thread::id stepThread;
};

TEST(DiskFlushTicker, StepsFromItsOwnThreadUntilItGoesAndNeverAsksToCancel) {
    CountingProgress progress;
    std::optional<DiskFlushTicker> ticker(progress);
    // Waits at most 200 times 25 ms, 5 s in all, and leaves at the second step.
    for (int wait = 0; wait < 200 && progress.steps < 2; ++wait)
        std::this_thread::sleep_for(25ms);
    ticker.reset();
    const int steps = progress.steps;
    EXPECT_GE(steps, 2);
    EXPECT_NE(progress.stepThread, std::this_thread::get_id());
    // Gives a thread that outlived the ticker time to step again.
    std::this_thread::sleep_for(150ms);
    EXPECT_EQ(progress.steps, steps);
    EXPECT_EQ(progress.questions, 0);
}

TEST(DiskFlushTicker, AShortWriteEndsTheTickerAtOnce) {
    CountingProgress progress;
    { const DiskFlushTicker ticker(progress); }
    EXPECT_LE(progress.steps, 1);
}

} // namespace
