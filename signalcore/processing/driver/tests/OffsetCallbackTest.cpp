/*
 * Checks how an exact nanosecond move reaches a callback that overrides only the whole-second
 * form: the call goes in through the base class, whose own forwarding does the conversion, and the
 * spy records what arrives.
 */
#include "signalcore/processing/driver/tests/DriverRecordings.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using drivertest::SecondsSpy;

struct ForwardCase {
    std::string name;
    // Positive moves the start earlier, negative later.
    std::int64_t nanoseconds;
    int seconds;
};

class OffsetCallbackForwarding : public testing::TestWithParam<ForwardCase> {};

// A callback that only knows whole seconds gets the exact move truncated
// toward zero.
TEST_P(OffsetCallbackForwarding, HandsTheWholeSecondsToTheSecondsForm) {
    SecondsSpy spy;
    Processor::OffsetCallback& callback = spy;
    // The spy only stores the status, so null will do here.
    callback.offsettingStartTimeBy(nullptr, true, GetParam().nanoseconds);
    ASSERT_EQ(spy.moves.size(), 1u);
    EXPECT_EQ(spy.moves[0], GetParam().seconds);
    EXPECT_TRUE(spy.flags[0]);
}

// The negative cases tell truncation from flooring: -1,700,000,000 ns must give -1, not -2. The
// last case rules out rounding, as 1,999,999,999 ns must still give 1.
INSTANTIATE_TEST_SUITE_P(Moves, OffsetCallbackForwarding,
                         testing::Values(ForwardCase{"BelowOneSecondEarlier", 300'000'000, 0},
                                         ForwardCase{"BelowOneSecondLater", -300'000'000, 0},
                                         ForwardCase{"OneAndAHalfEarlier", 1'700'000'000, 1},
                                         ForwardCase{"OneAndAHalfLater", -1'700'000'000, -1},
                                         ForwardCase{"WholeSeconds", -2'000'000'000, -2},
                                         ForwardCase{"JustBelowTwoSeconds", 1'999'999'999, 1}),
                         [](const testing::TestParamInfo<ForwardCase>& info) {
                             return info.param.name;
                         });

} // namespace
