/*
 * Checks how many axis ticks tickCountFor gives for an axis height and a label height, using a
 * table of cases around the points where the answer changes.
 */
#include "chartbridge/TickCount.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct TickCase {
    const char* name;
    int axisHeight;
    int labelHeight;
    int ticks;
};

class TickCounts : public testing::TestWithParam<TickCase> {};

} // namespace

TEST_P(TickCounts, KeepALabelsHeightBetweenTheLabels) {
    EXPECT_EQ(chart::tickCountFor(GetParam().axisHeight, GetParam().labelHeight), GetParam().ticks);
}

// The rows agree with one tick per two label heights, kept within 1 to 5: 140 / 28 gives 5, 139 /
// 28 rounds down to 4, and 27 / 28 is raised to 1. A label height of 0 gives 5.
INSTANTIATE_TEST_SUITE_P(
    Heights, TickCounts,
    testing::Values(TickCase{"TallAxisFive", 400, 14, 5}, TickCase{"JustFive", 140, 14, 5},
                    TickCase{"JustUnderFive", 139, 14, 4}, TickCase{"LowAxisTwo", 56, 14, 2},
                    TickCase{"LowerThanTwoLabelsOne", 27, 14, 1},
                    TickCase{"EmptyAxisOne", 0, 14, 1}, TickCase{"NoLabelHeightFive", 30, 0, 5}),
    [](const testing::TestParamInfo<TickCase>& info) { return std::string(info.param.name); });
