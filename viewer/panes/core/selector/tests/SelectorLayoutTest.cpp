/*
 * Checks the selector's geometry with plain numbers and no window. One suite feeds a client
 * rectangle and three list measures to layoutRow, the other feeds a full set of measures to
 * layoutPane, and both compare the rectangles returned with ones worked out by hand. Rectangles
 * are written as x, y, width, height.
 */
#include "viewer/panes/core/selector/SelectorLayout.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// A list measure is written as closed height, item count, item height. {22, 3, 15} gives 22 + 3 x
// 15 = 67, and {24, 9, 15} stops at five items: 24 + 75 = 99.
struct RowCase {
    std::string name;
    LayoutRect client;
    std::array<ListMeasure, 3> lists;
    RowLayout expected;
};

class RowLayoutTest : public testing::TestWithParam<RowCase> {};

// A line advances by the closed height, not the dropped one: with closed heights 20 and 22 the
// lines start at 0, 25 and 52. Dropped lists may therefore overlap the lines below.
TEST_P(RowLayoutTest, PlacesListsAndButtons) {
    const RowLayout row = layoutRow(GetParam().client, GetParam().lists);
    for (std::size_t line = 0; line < 3; ++line) {
        EXPECT_EQ(row.lists[line], GetParam().expected.lists[line]) << "list " << line;
        EXPECT_EQ(row.buttons[line], GetParam().expected.buttons[line]) << "button " << line;
    }
}

// Heights: item height x min(max(count, 1), 5) + closed height; the lines
// follow each other 5 pixels apart; the buttons 25 pixels from the right.
INSTANTIATE_TEST_SUITE_P(
    Rows, RowLayoutTest,
    testing::Values(RowCase{"EmptyFewAndManyItems",
                            {0, 0, 200, 140},
                            {{{20, 0, 15}, {22, 3, 15}, {24, 9, 15}}},
                            {{{{1, 0, 173, 35}, {1, 25, 173, 67}, {1, 52, 173, 99}}},
                             {{{175, 0, 24, 24}, {175, 25, 24, 24}, {175, 52, 24, 24}}}}},
                    RowCase{"OffsetClient",
                            {10, 5, 100, 100},
                            {{{18, 1, 12}, {18, 5, 12}, {18, 6, 12}}},
                            {{{{11, 5, 73, 30}, {11, 28, 73, 78}, {11, 51, 73, 78}}},
                             {{{85, 5, 24, 24}, {85, 28, 24, 24}, {85, 51, 24, 24}}}}}),
    [](const auto& info) { return info.param.name; });

PaneMeasures measuresOf(int vRows) {
    PaneMeasures m;
    m.width = 600;
    m.iCaptionWidths = {40, 55, 60};
    m.vCaptionWidths = {40, 55, 62};
    m.iCaptionHeights = m.vCaptionHeights = {14, 14, 14};
    m.iListHeights = {20, 20, 20};
    // Together with a gap of 5 after each line, these heights make a row 22 + 21 + 20 + 15 = 78
    // high.
    m.vListHeights = {22, 21, 20};
    m.vRowCount = vRows;
    m.resultCaptionWidth = 50;
    m.resultCaptionHeight = 14;
    m.resultList = {20, 2, 15};
    return m;
}

struct PaneCase {
    std::string name;
    PaneMeasures measures;
    PaneLayout expected;
};

class PaneLayoutTest : public testing::TestWithParam<PaneCase> {};

TEST_P(PaneLayoutTest, PlacesEveryControl) {
    const PaneLayout pane = layoutPane(GetParam().measures);
    const PaneLayout& expected = GetParam().expected;
    EXPECT_EQ(pane.iWave, expected.iWave);
    EXPECT_EQ(pane.vWave, expected.vWave);
    EXPECT_EQ(pane.addRow, expected.addRow);
    EXPECT_EQ(pane.removeRow, expected.removeRow);
    for (std::size_t line = 0; line < 3; ++line) {
        EXPECT_EQ(pane.iCaptions[line], expected.iCaptions[line]) << "I caption " << line;
        EXPECT_EQ(pane.vCaptions[line], expected.vCaptions[line]) << "V caption " << line;
    }
    EXPECT_EQ(pane.iRow, expected.iRow);
    EXPECT_EQ(pane.vRows, expected.vRows);
    EXPECT_EQ(pane.resultCaption, expected.resultCaption);
    EXPECT_EQ(pane.resultList, expected.resultList);
    EXPECT_EQ(pane.deleteResult, expected.deleteResult);
}

// wI = 60, wV = 62, H = 22, 21, 20. One V row: O = (600 - 5 - 60 - 62 - 12) / 2
// = 230; three: O = (600 - 15 - 134) / 4 = 112. E = right edge of V row 0.
PaneLayout oneRow() {
    // Widths are cut to whole pixels, 461 / 2 giving 230. The results start 5 below the rows, at
    // 36 + 78 + 5 = 119, and the delete button stands 25 left of E, at 571.
    PaneLayout p;
    p.iWave = {1, 5, 295, 25};
    p.vWave = {301, 5, 238, 25};
    p.addRow = {543, 5, 25, 25};
    p.removeRow = {573, 5, 25, 25};
    p.iCaptions = {{{1, 35, 59, 22}, {1, 62, 59, 21}, {1, 88, 59, 20}}};
    p.iRow = {65, 36, 230, 78};
    p.vCaptions = {{{300, 36, 61, 22}, {300, 63, 61, 21}, {300, 89, 61, 20}}};
    p.vRows = {{366, 36, 230, 78}};
    p.resultCaption = {1, 119, 49, 20};
    p.resultList = {54, 119, 516, 52}; // E = 596
    p.deleteResult = {571, 119, 24, 24};
    return p;
}

PaneLayout threeRows() {
    PaneLayout p = oneRow();
    p.iWave = {1, 5, 177, 25};
    p.vWave = {183, 5, 356, 25};
    p.iRow = {65, 36, 112, 78};
    p.vCaptions = {{{182, 36, 61, 22}, {182, 63, 61, 21}, {182, 89, 61, 20}}};
    // 451 / 4 is cut to 112, and rows follow each other every 112 + 5 = 117 pixels. The result
    // list still ends by the right edge of row 0, 248 + 112 = 360.
    p.vRows = {{248, 36, 112, 78}, {365, 36, 112, 78}, {482, 36, 112, 78}};
    p.resultList = {54, 119, 280, 52}; // E = 360
    p.deleteResult = {335, 119, 24, 24};
    return p;
}

INSTANTIATE_TEST_SUITE_P(Panes, PaneLayoutTest,
                         testing::Values(PaneCase{"OneVRow", measuresOf(1), oneRow()},
                                         PaneCase{"ThreeVRows", measuresOf(3), threeRows()}),
                         [](const auto& info) { return info.param.name; });

} // namespace
