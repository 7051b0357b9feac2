/*
 * Checks how addSplitAt changes a table of rows that covers 0 to 100 seconds when a time is
 * clicked. Each case builds its rows in a SplitSecondRowModel, whose callbacks mirror the starts
 * and keep flags into a map standing for the document's list. After the click both the rows and
 * that map must match the expected result, and at least one change must have been announced.
 */
#include "viewer/panes/core/wavelayout/SplitClick.h"

#include "viewer/document/splitrows/SplitSecondRowModel.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

// Times in the cases are seconds after a fixed base; the results are turned back by subtracting
// at(0).
HighPrecisionTime at(double seconds) {
    return HighPrecisionTime(1'700'000'000.0 + seconds);
}

struct Row {
    double start;
    double end;
    bool keep;
    bool operator==(const Row&) const = default;
};

// A new row is kept and ends where the next one starts: a click at 20 in a row from 0 to 50 gives
// 0 to 20 and 20 to 50. A click on an existing start adds no row but sets its keep flag.
struct ClickCase {
    std::string name;
    std::vector<std::pair<double, bool>> rows; // start and keep, from 0 to 100
    double click;
    std::vector<Row> expected;
};

class SplitClick : public testing::TestWithParam<ClickCase> {};

const ClickCase s_clicks[] = {
    {"IntoTheOnlyRow", {{0, true}}, 40, {{0, 40, true}, {40, 100, true}}},
    {"BetweenTwoRowsKeepsTheirFlags",
     {{0, true}, {50, false}},
     20,
     {{0, 20, true}, {20, 50, true}, {50, 100, false}}},
    {"AfterTheLastRow",
     {{0, false}, {30, true}},
     70,
     {{0, 30, false}, {30, 70, true}, {70, 100, true}}},
    {"OnAnExistingStartKeepsIt", {{0, true}, {50, false}}, 50, {{0, 50, true}, {50, 100, true}}},
};

} // namespace

TEST_P(SplitClick, EntersTheTimeKeptAndChainsTheRows) {
    std::map<HighPrecisionTime, bool> documentList;
    int announced = 0;
    SplitRowCallbacks callbacks;
    callbacks.add = [&](const HighPrecisionTime& start, bool keep, bool notify) {
        documentList[start] = keep;
        announced += notify ? 1 : 0;
    };
    // Adding and changing the flag are the same write here, since the map is keyed by the start.
    callbacks.keep = callbacks.add;
    callbacks.remove = [&](const HighPrecisionTime& start, bool) { documentList.erase(start); };
    callbacks.removeAll = [&] { documentList.clear(); };
    SplitSecondRowModel rows(callbacks);
    rows.setBounds(at(0), at(100), 0, false);
    for (std::size_t index = 0; index < GetParam().rows.size(); ++index) {
        if (index > 0) {
            // Row 0 is there after setBounds, so only later rows are added. The previous row's end
            // is moved to the new start to leave no gap or overlap.
            rows.addRow();
            rows.setRowStart(index, at(GetParam().rows[index].first), false);
            rows.setRowEnd(index - 1, at(GetParam().rows[index].first));
        }
        rows.setKeep(index, GetParam().rows[index].second, false);
    }
    // Building the rows may have announced changes too; from here only those of the click count.
    announced = 0;

    addSplitAt(rows, at(GetParam().click));

    std::vector<Row> shown;
    std::map<HighPrecisionTime, bool> expectedList;
    for (std::size_t index = 0; index < rows.rowCount(); ++index) {
        shown.push_back({(rows.getRowStart(index) - at(0)).toSeconds(),
                         (rows.getRowEnd(index) - at(0)).toSeconds(), rows.isKeep(index)});
    }
    for (const Row& row : GetParam().expected) {
        expectedList[at(row.start)] = row.keep;
    }
    EXPECT_EQ(shown, GetParam().expected);
    EXPECT_EQ(documentList, expectedList);
    EXPECT_GE(announced, 1);
}

INSTANTIATE_TEST_SUITE_P(Clicks, SplitClick, testing::ValuesIn(s_clicks),
                         [](const testing::TestParamInfo<ClickCase>& info) {
                             return info.param.name;
                         });
