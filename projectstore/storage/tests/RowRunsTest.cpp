/*
 * Checks two functions on row runs against tables of hand-computed cases. In the expected values a
 * run is written {first row, row count}. normalisedRuns takes runs in any state and the table's
 * row count, while runsOfRows takes row numbers. The case name becomes part of the test name, so
 * it must be unique in its suite and hold no spaces.
 */
#include "projectstore/storage/RowRuns.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

struct Normalisation {
    const char* name;
    RowRuns runs;
    std::uint64_t rowCount;
    RowRuns expected;
};

class NormalisedRunsTest : public testing::TestWithParam<Normalisation> {};

TEST_P(NormalisedRunsTest, GivesDisjointRunsInsideTheTable) {
    EXPECT_EQ(normalisedRuns(GetParam().runs, GetParam().rowCount), GetParam().expected);
}

// Used as a count that overflows: 2 + s_all wraps to 1 in 64 bits, so an end computed that way
// would lie before the start. The expected {2, 3} is rows 2 to 4 of a table of 5.
constexpr std::uint64_t s_all = std::numeric_limits<std::uint64_t>::max();

// In the overlap case the runs cover rows 0 to 9, 2 to 4 and 7 to 11; their union is the 12 rows
// from 0.
INSTANTIATE_TEST_SUITE_P(
    Runs, NormalisedRunsTest,
    testing::Values(
        Normalisation{"Nothing", {}, 5, {}},
        Normalisation{"EmptyRunsAreDropped", {{0, 0}, {2, 1}, {4, 0}}, 5, {{2, 1}}},
        Normalisation{"OverlappingRunsDeleteEachRowOnce", {{0, 10}, {2, 3}, {7, 5}}, 20, {{0, 12}}},
        Normalisation{"TouchingRunsMerge", {{1, 2}, {3, 1}, {6, 1}}, 10, {{1, 3}, {6, 1}}},
        Normalisation{"ARunInsideAnotherAddsNothing", {{1, 8}, {3, 2}}, 10, {{1, 8}}},
        Normalisation{"ARunPastTheLastRowIsCut", {{3, 10}}, 5, {{3, 2}}},
        Normalisation{"ARunBeyondTheTableIsDropped", {{1, 1}, {5, 2}, {9, 1}}, 5, {{1, 1}}},
        Normalisation{"AHugeCountDoesNotWrapAround", {{2, s_all}}, 5, {{2, 3}}},
        Normalisation{"AnEmptyTableKeepsNoRun", {{0, 3}}, 0, {}}),
    [](const testing::TestParamInfo<Normalisation>& info) { return std::string(info.param.name); });

struct Grouping {
    const char* name;
    std::vector<std::uint64_t> rows;
    RowRuns expected;
};

class RunsOfRowsTest : public testing::TestWithParam<Grouping> {};

TEST_P(RunsOfRowsTest, JoinsAdjacentRows) {
    EXPECT_EQ(runsOfRows(GetParam().rows), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, RunsOfRowsTest,
                         testing::Values(Grouping{"None", {}, {}},
                                         Grouping{"FirstRows", {0, 1, 2}, {{0, 3}}},
                                         Grouping{"Gaps", {1, 3, 4}, {{1, 1}, {3, 2}}},
                                         Grouping{"Singles", {0, 2, 4}, {{0, 1}, {2, 1}, {4, 1}}}),
                         [](const testing::TestParamInfo<Grouping>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
