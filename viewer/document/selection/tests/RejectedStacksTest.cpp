/*
 * Checks how the set of rejected stacks grows, by single index or by range, and how a reset
 * empties it.
 */
#include "testsupport/viewerdocument/TestDocumentContext.h"
#include "viewer/document/document/COmbrel2Doc.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <string>

namespace {

constexpr std::uint64_t s_top = std::numeric_limits<std::uint64_t>::max();
// Lies above the 32-bit range, so an index cut to 32 bits anywhere would show up in the result.
constexpr std::uint64_t s_far = std::uint64_t{1} << 40;

// The set before the call, the index given, and the whole set expected afterwards.
struct RangeCase {
    std::string name;
    std::set<std::uint64_t> rejected;
    std::uint64_t index;
    std::set<std::uint64_t> expected;
};

class RejectedStackRangeTest : public testing::TestWithParam<RangeCase> {
protected:
    TestDocumentContext context;
    std::unique_ptr<COmbrel2Doc> document = context.makeDocument();
};

TEST_P(RejectedStackRangeTest, ExtendsTheRejectedBlockUpToTheIndex) {
    const RangeCase& range = GetParam();
    // Set directly, so that gaps such as {5, 9} can be tried as well.
    document->rejectedStacks = range.rejected;
    document->addRejectedStackRange(range.index);
    EXPECT_EQ(document->rejectedStacks, range.expected);
}

// Only an index outside the present bounds adds anything: 7 lies between 5 and 9, so that gap
// stays open. The last case ends at the largest value, where a loop counting up past the index
// would wrap to 0 and not stop.
INSTANTIATE_TEST_SUITE_P(
    Ranges, RejectedStackRangeTest,
    testing::Values(
        RangeCase{"EmptySetTakesTheIndex", {}, 4, {4}},
        RangeCase{"BelowFillsUpToTheSmallest", {5, 6}, 2, {2, 3, 4, 5, 6}},
        RangeCase{"JustBelow", {5, 6}, 4, {4, 5, 6}},
        RangeCase{"AboveFillsFromTheLargest", {5, 6}, 9, {5, 6, 7, 8, 9}},
        RangeCase{"JustAbove", {5, 6}, 7, {5, 6, 7}},
        RangeCase{"SmallestChangesNothing", {5, 6}, 5, {5, 6}},
        RangeCase{"LargestChangesNothing", {5, 6}, 6, {5, 6}},
        RangeCase{"InsideAGapChangesNothing", {5, 9}, 7, {5, 9}},
        RangeCase{"FromZero", {3}, 0, {0, 1, 2, 3}},
        RangeCase{"BeyondThirtyTwoBits", {s_far}, s_far + 2, {s_far, s_far + 1, s_far + 2}},
        RangeCase{"UpToTheLargestIndex", {s_top - 2}, s_top, {s_top - 2, s_top - 1, s_top}}),
    [](const testing::TestParamInfo<RangeCase>& info) { return info.param.name; });

TEST(RejectedStacksTest, SingleStacksAddUpAndResetEmpties) {
    TestDocumentContext context;
    const auto document = context.makeDocument();
    document->addRejectedStack(7);
    document->addRejectedStack(2);
    // A repeated index changes nothing, since the rejected stacks form a set.
    document->addRejectedStack(7);
    EXPECT_EQ(document->rejectedStacks, (std::set<std::uint64_t>{2, 7}));
    document->resetRejectedStacks(true); // without a result: nothing to take from it
    EXPECT_TRUE(document->rejectedStacks.empty());
}

} // namespace
