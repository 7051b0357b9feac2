/*
 * Checks how rows, each a title beside a control, are measured, spread over columns of equal width
 * and split into rectangles. The width table and the placement tests share one set of sizes, so
 * their numbers can be followed by hand from the total width down to a single rectangle. Hidden
 * rows keep their index in the input but add neither size nor place.
 */
#include "setupdialogs/widgets/controls/ColumnLayout.h"

#include "setupdialogs/widgets/controls/RowGeometry.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A title that measures 96 gives T = 100; a control of 150 gives C = 150.
const CommonRowSizes s_sizes{100, 150, 24};

struct ColumnCase {
    const char* name;
    int width;
    int visibleRows;
    // Filled by position in the table: columns, rows per column, column width, display height.
    ColumnLayout expected;
};

class Columns : public testing::TestWithParam<ColumnCase> {};

TEST_P(Columns, CountRowsWidthAndDisplayHeight) {
    const ColumnLayout layout = columnLayout(GetParam().width, s_sizes, GetParam().visibleRows);
    EXPECT_EQ(layout.columns, GetParam().expected.columns);
    EXPECT_EQ(layout.rowsPerColumn, GetParam().expected.rowsPerColumn);
    EXPECT_EQ(layout.columnWidth, GetParam().expected.columnWidth);
    EXPECT_EQ(layout.displayHeight, GetParam().expected.displayHeight);
}

// A slot is 100 + 150 + 20 = 270, and the last column needs no gap after it, so the count is
// (width + 20) / 270: 539 gives 1, 540 gives 2. The width left after the gaps is shared and
// rounded down, (810 - 40) / 3 = 256. Seven rows in three columns round up to 3 each, 3 * 24 = 72
// high. A width below one slot still gets one column.
INSTANTIATE_TEST_SUITE_P(Widths, Columns,
                         testing::Values(ColumnCase{"W400OneColumn", 400, 4, {1, 4, 400, 96}},
                                         ColumnCase{"W519StillOne", 519, 4, {1, 4, 519, 96}},
                                         ColumnCase{"W520TwoColumns", 520, 4, {2, 2, 250, 48}},
                                         ColumnCase{"W540TwoOf260", 540, 5, {2, 3, 260, 72}},
                                         ColumnCase{"W810ThreeColumns", 810, 7, {3, 3, 256, 72}},
                                         ColumnCase{"NarrowerThanOneSlot", 100, 2, {1, 2, 100, 48}},
                                         ColumnCase{"NoVisibleRow", 540, 0, {2, 0, 260, 0}}),
                         [](const testing::TestParamInfo<ColumnCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(CommonRowSizes, WidestTitleAreaControlAtLeastSeventyTallest) {
    const std::vector<RowMeasure> rows{
        {true, {96, 14}, {40, 22}},
        {true, {30, 14}, {150, 20}},
        {false, {300, 40}, {500, 60}}, // hidden: not measured
    };
    // Each maximum is taken on its own, not from one winning row: the title comes from the first
    // row, the control from the second. The height is the larger of 14 + 4 and 22.
    const CommonRowSizes sizes = commonRowSizes(rows);
    EXPECT_EQ(sizes.titleWidth, 108); // 96 and 6 on each side
    EXPECT_EQ(sizes.controlWidth, 150);
    EXPECT_EQ(sizes.rowHeight, 22);
}

TEST(CommonRowSizes, NarrowControlsCountAsSeventyAndTitleHeightCountsPlusFour) {
    const CommonRowSizes sizes = commonRowSizes({{true, {20, 30}, {40, 20}}});
    EXPECT_EQ(sizes.controlWidth, 70);
    EXPECT_EQ(sizes.rowHeight, 34);
    EXPECT_EQ(columnLayout(205, sizes, 1).columns, 1);
    EXPECT_EQ(columnLayout(250, sizes, 1).columns, 2); // (250 + 20) / (32 + 70 + 20)
}

TEST(CommonRowSizes, NoVisibleRowGivesTheMinimumOnly) {
    const CommonRowSizes sizes = commonRowSizes({{false, {20, 30}, {400, 20}}});
    // With nothing measured the padding of 12 is not added either.
    EXPECT_EQ(sizes.titleWidth, 0);
    EXPECT_EQ(sizes.controlWidth, 70);
    EXPECT_EQ(sizes.rowHeight, 0);
}

TEST(PlaceRows, FiveRowsInTwoColumnsFillTheFirstColumnFirst) {
    const auto places = placeRows(540, s_sizes, {true, true, true, true, true});
    const std::vector<PixelRect> expected{
        {0, 0, 260, 24}, {0, 24, 260, 24}, {0, 48, 260, 24}, {280, 0, 260, 24}, {280, 24, 260, 24}};
    // Stops here on a wrong count, because the loop indexes places by the size of expected.
    ASSERT_EQ(places.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_TRUE(places[i].has_value()) << i;
        EXPECT_EQ(*places[i], expected[i]) << i;
    }
}

TEST(PlaceRows, HiddenRowIsLeftOutAndGetsNoPlace) {
    const auto places = placeRows(540, s_sizes, {true, false, true, true});
    // An empty optional never equals a rectangle, so these comparisons also prove that a place was
    // given. Three visible rows make two per column, and the row at index 2 moves up to y = 24.
    EXPECT_EQ(places[0], (PixelRect{0, 0, 260, 24}));
    EXPECT_FALSE(places[1].has_value());
    EXPECT_EQ(places[2], (PixelRect{0, 24, 260, 24}));
    EXPECT_EQ(places[3], (PixelRect{280, 0, 260, 24}));
}

TEST(PlaceRows, NoVisibleRowPlacesNothing) {
    const auto places = placeRows(400, s_sizes, {false, false});
    EXPECT_FALSE(places[0].has_value());
    EXPECT_FALSE(places[1].has_value());
}

struct GeometryCase {
    const char* name;
    int cx, cy, titleText, commonTitle;
    RowGeometry expected;
};

class RowGeometries : public testing::TestWithParam<GeometryCase> {};

TEST_P(RowGeometries, TitleAndControlRectangles) {
    const GeometryCase& c = GetParam();
    const RowGeometry geometry = rowGeometry(c.cx, c.cy, c.titleText, c.commonTitle);
    EXPECT_EQ(geometry.title, c.expected.title);
    EXPECT_EQ(geometry.control, c.expected.control);
}

// The title area is the larger of the common width and the row's own text plus 12: 50 + 12 stays
// under 100, while 150 + 12 = 162 exceeds it. The control starts 4 further right and takes the
// rest, 260 - 166 = 94, with 2 left free above and below, 30 - 4 = 26.
INSTANTIATE_TEST_SUITE_P(
    Rows, RowGeometries,
    testing::Values(
        GeometryCase{"ShortTitleTakesTheCommonWidth",
                     260,
                     30,
                     50,
                     100,
                     {{0, 0, 100, 30}, {104, 2, 156, 26}}},
        GeometryCase{
            "LongTitleWidensItsOwnArea", 260, 30, 150, 100, {{0, 0, 162, 30}, {166, 2, 94, 26}}},
        GeometryCase{"NoCommonWidthYet", 200, 24, 40, 0, {{0, 0, 52, 24}, {56, 2, 144, 20}}}),
    [](const testing::TestParamInfo<GeometryCase>& info) { return std::string(info.param.name); });

} // namespace
