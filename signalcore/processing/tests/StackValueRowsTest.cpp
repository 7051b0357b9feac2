// The values of the stacks gathered row by row come back column by column,
// in stack order, each column holding only the rows that reach it; so do
// the samples of one period over the stacks, read from their record.

#include "signalcore/processing/StackValueRows.h"
#include "signalcore/processing/StackValueSets.h"
#include "testsupport/HeapInUse.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

using Values = std::vector<double>;
constexpr double s_nan = std::numeric_limits<double>::quiet_NaN();
constexpr double s_inf = std::numeric_limits<double>::infinity();

struct RowsCase {
    std::string name;
    std::size_t width;
    std::vector<Values> rows;
    std::vector<Values> columns;
};

const std::vector<RowsCase> s_cases = {
    {"no row", 3, {}, {{}, {}, {}}},
    {"full rows", 3, {{1, 2, 3}, {4, 5, 6}}, {{1, 4}, {2, 5}, {3, 6}}},
    {"rows cut to the width", 2, {{1, 2, 3}, {4, 5, 6, 7}}, {{1, 4}, {2, 5}}},
    {"a short row skipped by the columns past it", 3, {{1, 2, 3}, {4}, {5, 6, 7}},
     {{1, 4, 5}, {2, 6}, {3, 7}}},
    {"an empty row", 2, {{1, 2}, {}, {3, 4}}, {{1, 3}, {2, 4}}},
    {"infinities kept in stack order", 2, {{s_inf, 1}, {-s_inf, 2}}, {{s_inf, -s_inf}, {1, 2}}},
};

TEST(StackValueRows, GiveEachColumnInStackOrder) {
    for (const RowsCase& c : s_cases) {
        StackValueRows rows(c.width);
        for (const Values& row : c.rows)
            rows.add(row);
        ASSERT_EQ(rows.width(), c.columns.size()) << c.name;
        for (std::size_t k = 0; k < c.columns.size(); ++k)
            EXPECT_EQ(rows.column(k), c.columns[k]) << c.name << ", column " << k;
    }
}

TEST(StackValueRows, KeepANaNWhereItWasAdded) {
    StackValueRows rows(2);
    rows.add(Values{1.0, s_nan});
    rows.add(Values{2.0, 3.0});
    const Values second = rows.column(1);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_TRUE(std::isnan(second[0]));
    EXPECT_EQ(second[1], 3.0);
}

// Stacks of one record added as (front, phase).
struct PeriodStack {
    std::uint64_t front;
    StackPhase phase;
};

struct PeriodCase {
    std::string name;
    std::size_t slots;
    Values record;
    std::vector<PeriodStack> stacks;
    std::vector<Values> columns;
};

constexpr StackPhase s_pos = StackPhase::Positive;
constexpr StackPhase s_neg = StackPhase::Negative;

const std::vector<PeriodCase> s_period_cases = {
    {"no stack", 4, {1, 2, 3}, {}, {{}, {}, {}, {}}},
    // Positive stacks fill slots 0 and 1, negative ones slots 2 and 3.
    {"both phases", 4, {10, 11, 12, 13, 14, 15, 16, 17},
     {{0, s_pos}, {2, s_neg}, {4, s_pos}, {6, s_neg}},
     {{10, 14}, {11, 15}, {12, 16}, {13, 17}}},
    {"a stack near the end keeps the samples there are", 4, {10, 11, 12, 13, 14},
     {{0, s_pos}, {4, s_pos}}, {{10, 14}, {11}, {}, {}}},
    {"a front past the end adds no sample", 4, {10, 11}, {{0, s_pos}, {9, s_pos}},
     {{10}, {11}, {}, {}}},
    {"the last slot of an odd period stays empty", 5, {10, 11, 12, 13, 14, 15},
     {{0, s_pos}, {1, s_neg}}, {{10}, {11}, {11}, {12}, {}}},
    {"infinities and a slot past the width", 2, {s_inf, -s_inf, 3},
     {{0, s_pos}, {1, s_neg}}, {{s_inf}, {-s_inf}, {}}},
};

TEST(PeriodSampleRows, GiveEachSlotInStackOrder) {
    for (const PeriodCase& c : s_period_cases) {
        PeriodSampleRows rows(c.slots);
        for (const PeriodStack& stack : c.stacks)
            rows.add(c.record, stack.front, stack.phase);
        EXPECT_EQ(rows.width(), c.slots) << c.name;
        for (std::size_t k = 0; k < c.columns.size(); ++k)
            EXPECT_EQ(rows.column(k), c.columns[k]) << c.name << ", slot " << k;
    }
}

using testsupport::heapInUse;

// An hour of 100 Hz samples in 900 stacks of a 400-sample period: the rows
// hold their stacks, not a copy of the record's samples.
TEST(PeriodSampleRows, HoldNoCopyOfTheSamples) {
    constexpr std::size_t period = 400;
    constexpr std::size_t stacks = 900;
    const Values record(stacks * period / 2 + period, 1.5);
    const std::size_t before = heapInUse();
    PeriodSampleRows rows(period);
    for (std::size_t k = 0; k < stacks; ++k)
        rows.add(record, k * period / 2, k % 2 == 0 ? s_pos : s_neg);
    const std::size_t held = heapInUse() - before;
    EXPECT_LT(held, record.size() * sizeof(double) / 10);
    EXPECT_EQ(rows.column(period - 1), Values(stacks / 2, 1.5));
}

} // namespace
