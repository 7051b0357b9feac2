/*
 * Applies one ProgressBarState operation per table row and checks the position it leads to. The
 * returned value is compared with the position in the row's starting state, so rows list only the
 * new position. The struct is plain data, so no application or widget is needed.
 */
#include "commonkit/busydialog/ProgressBarState.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>

namespace {

enum class Operation { SetPosition, StepIt, SetRange };

struct StateCase {
    std::string name;
    ProgressBarState before;
    // Selects which numbers below are used: SetPosition reads the first, SetRange reads both, and
    // StepIt reads neither, so its rows hold 0, 0.
    Operation operation;
    int first;  // the position, or the new lower bound
    int second; // the new upper bound
    int expectedPosition;
};

// Fills the fields directly instead of calling setRange and setPosition, so the operation under
// test is the first one to run. Marquee mode and text keep their defaults.
ProgressBarState bar(int lower, int upper, int step, int position) {
    ProgressBarState state;
    state.lower = lower;
    state.upper = upper;
    state.step = step;
    state.position = position;
    return state;
}

class ProgressBarStateTest : public testing::TestWithParam<StateCase> {};

TEST_P(ProgressBarStateTest, MovesThePositionAndReturnsThePreviousOne) {
    const StateCase& c = GetParam();
    // Works on a copy, because the untouched starting state supplies the expected previous
    // position below.
    ProgressBarState state = c.before;
    int previous = 0;
    switch (c.operation) {
    case Operation::SetPosition:
        previous = state.setPosition(c.first);
        break;
    case Operation::StepIt:
        previous = state.stepIt();
        break;
    case Operation::SetRange:
        previous = state.setRange(c.first, c.second);
        break;
    }
    EXPECT_EQ(state.position, c.expectedPosition);
    // For SetRange this is the position before it was fitted into the new range: narrowing 0..100
    // to 0..20 at 50 returns 50 and leaves 20.
    EXPECT_EQ(previous, c.before.position);
}

// The step rows mark the edge: 7 + 3 reaches 10 and stays, 8 + 3 is past it and gives 0, and 2 - 3
// is below 0 and gives 10. In the huge-step rows a sum wrapped to 32 bits would be -3 or 1, both
// inside the range, so a missing wider type would show as a wrong position instead of INT_MIN or
// INT_MAX.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressBarStateTest,
    testing::Values(
        StateCase{"PositionInsideRange", bar(0, 10, 1, 0), Operation::SetPosition, 4, 0, 4},
        StateCase{"PositionAboveStopsAtUpper", bar(0, 10, 1, 3), Operation::SetPosition, 11, 0, 10},
        StateCase{"PositionBelowStopsAtLower", bar(0, 10, 1, 3), Operation::SetPosition, -1, 0, 0},
        StateCase{"HugePositionStopsAtUpper", bar(-5, 5, 1, 0), Operation::SetPosition, INT_MAX, 0,
                  5},
        StateCase{"StepInsideRange", bar(0, 10, 3, 4), Operation::StepIt, 0, 0, 7},
        StateCase{"StepReachingUpperExactly", bar(0, 10, 3, 7), Operation::StepIt, 0, 0, 10},
        StateCase{"StepPastUpperStartsOver", bar(0, 10, 3, 8), Operation::StepIt, 0, 0, 0},
        StateCase{"StepAtUpperStartsOver", bar(2, 10, 1, 10), Operation::StepIt, 0, 0, 2},
        StateCase{"NegativeStepPastLowerStartsFromUpper", bar(0, 10, -3, 2), Operation::StepIt, 0,
                  0, 10},
        StateCase{"HugeStepDoesNotOverflow", bar(INT_MIN, INT_MAX, INT_MAX, INT_MAX - 1),
                  Operation::StepIt, 0, 0, INT_MIN},
        StateCase{"HugeNegativeStepDoesNotOverflow", bar(INT_MIN, INT_MAX, INT_MIN, INT_MIN + 1),
                  Operation::StepIt, 0, 0, INT_MAX},
        StateCase{"NarrowedRangeMovesPositionDown", bar(0, 100, 1, 50), Operation::SetRange, 0, 20,
                  20},
        StateCase{"WidenedRangeKeepsPosition", bar(0, 100, 1, 50), Operation::SetRange, -100, 200,
                  50},
        StateCase{"RangeAbovePositionMovesItUp", bar(0, 100, 1, 5), Operation::SetRange, 10, 20,
                  10},
        StateCase{"EmptyRangeHoldsItsOnlyValue", bar(0, 100, 1, 5), Operation::SetRange, 0, 0, 0}),
    [](const testing::TestParamInfo<StateCase>& info) { return info.param.name; });

} // namespace
