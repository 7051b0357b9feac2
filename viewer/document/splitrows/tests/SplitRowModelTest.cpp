/*
 * Runs the row models through setting bounds, adding, deleting and clearing rows, mostly once for
 * the DateTime and once for the Seconds kind. Each test compares the spans read back from the
 * model, and often also the list that the callbacks filled in a MirroredList. The two bounds tests
 * use one kind each, because the kinds differ in what a row's boundaries do when the lower bound
 * moves.
 */
#include "viewer/document/splitrows/tests/SplitRowsFixture.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using namespace splitrowstests;

// Three chained rows L..b1 (kept), b1..b2 (dropped), b2..U (kept), built the
// way the graph view rebuilds the grid.
const HighPrecisionTime s_b1 = s_lower + HighPrecisionTime(600, 500'123'456);
// The 7 nanoseconds make a model that drops the last digits fail the exact comparisons. In the
// Seconds kind this boundary reads "1800.000000007000".
const HighPrecisionTime s_b2 = s_lower + HighPrecisionTime(1800, 7);

// Each row ends where the next one starts and the last ends at s_upper, so the three spans leave
// no gap.
void buildThreeRows(SplitRowModel& model) {
    model.setBounds(s_lower, s_upper, 3600, true);
    const std::vector<std::pair<HighPrecisionTime, bool>> starts{
        {s_lower, true}, {s_b1, false}, {s_b2, true}};
    // Starts at 1 because setBounds has already made the first row.
    for (std::size_t row = 1; row < starts.size(); ++row)
        model.addRow();
    for (std::size_t row = 0; row < starts.size(); ++row) {
        const HighPrecisionTime end = row + 1 < starts.size() ? starts[row + 1].first : s_upper;
        model.setRow(row, starts[row].first, end, false);
        model.setKeep(row, starts[row].second, true);
    }
}

struct Span {
    HighPrecisionTime start;
    HighPrecisionTime end;
    bool keep;
    // Lets EXPECT_EQ compare whole vectors of spans, member by member.
    bool operator==(const Span&) const = default;
};

std::vector<Span> spansOf(const SplitRowModel& model) {
    std::vector<Span> spans;
    for (std::size_t row = 0; row < model.rowCount(); ++row)
        spans.push_back({model.getRowStart(row), model.getRowEnd(row), model.isKeep(row)});
    return spans;
}

class SplitRowKindTest : public testing::TestWithParam<Kind> {
protected:
    // Declared before the model because the model's callbacks point into this list; it is
    // therefore built first and destroyed last.
    MirroredList m_list;
    std::unique_ptr<SplitRowModel> m_model = makeModel(GetParam(), m_list);
};

TEST_P(SplitRowKindTest, BoundsGiveOneKeptRowFromLowerToUpper) {
    m_model->setBounds(s_lower, s_upper, 3600, true);
    EXPECT_EQ(spansOf(*m_model), (std::vector<Span>{{s_lower, s_upper, true}}));
    EXPECT_EQ(m_list.entries, (std::map<HighPrecisionTime, bool>{{s_lower, true}}));
}

// The new row is empty, from s_upper to s_upper, until its start is moved. The value returned by
// addRow is the number of rows, 2 here, and not the index of the new one.
TEST_P(SplitRowKindTest, AddedRowSpansTheUpperBoundAlone) {
    m_model->setBounds(s_lower, s_upper, 3600, true);
    EXPECT_EQ(m_model->addRow(), 2u);
    EXPECT_EQ(spansOf(*m_model),
              (std::vector<Span>{{s_lower, s_upper, true}, {s_upper, s_upper, true}}));
    EXPECT_EQ(m_list.entries,
              (std::map<HighPrecisionTime, bool>{{s_lower, true}, {s_upper, true}}));
}

// A single row does not count as chronological, while two rows with equal starts do. The split
// list is keyed by the start, so equal starts share one entry and the flag of the later row
// replaces the earlier one. A start one second before the first row's breaks the order.
TEST_P(SplitRowKindTest, SplitListTakesTheLaterFlagOfEqualStarts) {
    m_model->setBounds(s_lower, s_upper, 0, true);
    EXPECT_FALSE(m_model->isChronological());
    m_model->addRow();
    m_model->setRow(1, s_lower, s_upper, false);
    m_model->setKeep(1, false, true);
    EXPECT_TRUE(m_model->isChronological());
    EXPECT_EQ(m_model->getSplitList(), (std::map<HighPrecisionTime, bool>{{s_lower, false}}));
    m_model->setRow(1, s_lower - HighPrecisionTime(1, 0), s_upper, false);
    EXPECT_FALSE(m_model->isChronological());
}

TEST_P(SplitRowKindTest, DeleteAllRowEmptiesTheDocumentList) {
    buildThreeRows(*m_model);
    m_model->deleteAllRow();
    EXPECT_EQ(m_model->rowCount(), 0u);
    EXPECT_TRUE(m_list.entries.empty());
    // The list is emptied with one removeAll call and not row by row.
    EXPECT_EQ(m_list.removeAllCalls, 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SplitRowKindTest, testing::Values(Kind::DateTime, Kind::Seconds),
                         [](const auto& info) { return kindName(info.param); });

// --- Deleting a row hands its span to a neighbour --------------------------------

struct DeleteCase {
    std::string name;
    std::size_t row;
    std::vector<Span> spans;
};

// The following row takes over the span of a deleted one and keeps its own flag: without the first
// row, b1..b2 becomes L..b2 and stays dropped. The last row has no follower, so the row before it
// is extended to the upper bound.
const std::vector<DeleteCase> s_deletes{
    {"First", 0, {{s_lower, s_b2, false}, {s_b2, s_upper, true}}},
    {"Middle", 1, {{s_lower, s_b1, true}, {s_b1, s_upper, true}}},
    {"Last", 2, {{s_lower, s_b1, true}, {s_b1, s_upper, false}}},
};

class SplitRowDeleteTest : public testing::TestWithParam<std::tuple<Kind, DeleteCase>> {};

TEST_P(SplitRowDeleteTest, HandsTheSpanOver) {
    const auto& [kind, deletion] = GetParam();
    MirroredList list;
    const auto model = makeModel(kind, list);
    buildThreeRows(*model);

    model->deleteRow(deletion.row);

    EXPECT_EQ(spansOf(*model), deletion.spans);
    // The list holds only starts and flags; an end is implied by the next start.
    std::map<HighPrecisionTime, bool> expected;
    for (const Span& span : deletion.spans)
        expected[span.start] = span.keep;
    EXPECT_EQ(model->getSplitList(), expected);
    EXPECT_EQ(list.entries, expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, SplitRowDeleteTest,
                         testing::Combine(testing::Values(Kind::DateTime, Kind::Seconds),
                                          testing::ValuesIn(s_deletes)),
                         [](const auto& info) {
                             return kindName(std::get<0>(info.param)) +
                                    std::get<1>(info.param).name;
                         });

// There is no neighbour to take the span, so both the grid and the list end up empty. The
// instantiation above covers this test too, since gtest expands the parameters only when the tests
// are about to run.
TEST_P(SplitRowKindTest, DeletingTheOnlyRowLeavesAnEmptyGrid) {
    m_model->setBounds(s_lower, s_upper, 0, true);
    m_model->deleteRow(0);
    EXPECT_EQ(m_model->rowCount(), 0u);
    EXPECT_TRUE(m_list.entries.empty());
    EXPECT_EQ(m_list.missedRemovals, 0);
}

// --- New bounds on a grid with rows -----------------------------------------------

TEST(SplitRowBoundsTest, SecondsKindMovesInnerBoundariesWithTheLowerBound) {
    MirroredList list;
    SplitSecondRowModel model(list.callbacks());
    buildThreeRows(model);
    const HighPrecisionTime shift(100, 0);
    // The upper bound moves by 200 seconds and the lower by 100, so an inner boundary that
    // followed the wrong bound would show. The text "600.500123456000" is unchanged and now counts
    // from the later lower bound.
    model.setBounds(s_lower + shift, s_upper + shift + shift, 0, true);
    EXPECT_EQ(spansOf(model), (std::vector<Span>{{s_lower + shift, s_b1 + shift, true},
                                                 {s_b1 + shift, s_b2 + shift, false},
                                                 {s_b2 + shift, s_upper + shift + shift, true}}));
}

TEST(SplitRowBoundsTest, DateTimeKindKeepsInnerBoundariesAtTheirClockTime) {
    MirroredList list;
    SplitDateTimeRowModel model(list.callbacks());
    buildThreeRows(model);
    const HighPrecisionTime shift(100, 0);
    // The offset is the same 3600 as in buildThreeRows, so the unchanged clock texts still mean
    // the same instants.
    model.setBounds(s_lower + shift, s_upper + shift + shift, 3600, true);
    EXPECT_EQ(spansOf(model), (std::vector<Span>{{s_lower + shift, s_b1, true},
                                                 {s_b1, s_b2, false},
                                                 {s_b2, s_upper + shift + shift, true}}));
    // The entry at the old lower bound must be gone, replaced by one at the new bound.
    EXPECT_EQ(list.entries, (std::map<HighPrecisionTime, bool>{
                                {s_lower + shift, true}, {s_b1, false}, {s_b2, true}}));
}

} // namespace
