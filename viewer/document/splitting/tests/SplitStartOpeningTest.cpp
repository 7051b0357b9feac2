/*
 * Checks what the document's splitStart leaves behind when it opens the split window for one side.
 * The channels in that side's map decide the starts, the starts decide the bounds, and the frame's
 * date and time setting decides the kind of split grid. Each opening case therefore fills the map
 * and sets the mode first, then opens and compares the window, both grids and the document's split
 * lists. The reopening tests cover a side without channels and a second opening in another mode.
 */
#include "viewer/document/splitrows/SplitDateTimeRowModel.h"
#include "viewer/document/splitting/tests/SplitWindowFixture.h"

#include <gtest/gtest.h>

namespace splitwindowtests {
namespace {

struct OpeningCase {
    std::string name;
    bool isV;
    std::vector<std::size_t> starts; // whose channels the side's map holds
    bool dateTimeMode;
    bool show;
    std::size_t lowerStart; // the bounds: the earliest start's beginning...
    std::size_t upperStart; // ...and the latest start's end
    int gmtOffset;
    std::string firstLabel; // the start label of the first ticked row
    // Expected width in pixels, which depends on the mode: 700 in seconds, 1200 with date and
    // time.
    int width;
};

// The survey's I unit keeps UTC + 1 h, its V unit UTC.
const std::vector<OpeningCase> s_openingCases = {
    {"ISideFirstStartInSeconds",
     false,
     {0},
     false,
     true,
     0,
     0,
     3600,
     "Start (n°1) 2023-11-14 23:13:20.000",
     700},
    {"ISideSecondStartInDateTime",
     false,
     {1},
     true,
     true,
     1,
     1,
     3600,
     "Start (n°2) 2023-11-14 23:15:20.000",
     1200},
    {"VSideSpansBothStarts",
     true,
     {0, 1},
     true,
     true,
     0,
     1,
     0,
     "Start (n°1) 2023-11-14 22:13:20.000",
     1200},
    {"VSideHidden", true, {1}, false, false, 1, 1, 0, "Start (n°2) 2023-11-14 22:15:20.000", 700},
};

class SplitStartOpeningTest : public SplitWindowTest,
                              public testing::WithParamInterface<OpeningCase> {
protected:
    SplitStartOpeningTest() { openSurvey(false, 2, 3600); }

    // Fills the side's channel map with a channel of each start.
    void selectStarts(bool isV, const std::vector<std::size_t>& starts) {
        const Channel_Data_t kind = isV ? Channel_Data_t::V : Channel_Data_t::I;
        if (isV) {
            // The first start's channel becomes the current one and is loaded before the others
            // are added to the map.
            document->currentVChannel = *channelsOfStart(kind, starts.front()).begin();
            document->reloadVChannel(false);
            for (const std::size_t start : starts)
                document->addVChannel(*channelsOfStart(kind, start).begin());
        } else {
            document->currentIChannel = *channelsOfStart(kind, starts.front()).begin();
            document->reloadIChannel(false);
        }
    }
};

TEST_P(SplitStartOpeningTest, SpansTheSidesStartsWithOneKeptRow) {
    const OpeningCase& c = GetParam();
    const Channel_Data_t kind = c.isV ? Channel_Data_t::V : Channel_Data_t::I;
    selectStarts(c.isV, c.starts);
    // Has to be set before the opening, which takes the mode of its grids from the frame.
    context.frame.enabledDateTimeMode = c.dateTimeMode;

    document->splitStart(c.show, c.isV);

    std::set<std::uint64_t> ids;
    for (const std::size_t start : c.starts)
        ids.insert(startOf(kind, start));
    const HighPrecisionTime lower = startTime(c.lowerStart);
    // A start lasts 60 s. With both V starts, beginning at 22:13:20 and 22:15:20, the bounds run
    // from 22:13:20 to 22:16:20 and include the gap between the starts.
    const HighPrecisionTime upper = startTime(c.upperStart) + seconds(60);
    ASSERT_TRUE(document->splitStartWindow);
    const SplitStartWindowModel& window = *document->splitStartWindow;
    EXPECT_EQ(document->splitStartIds, ids);
    EXPECT_EQ(window.selection(), ids);
    EXPECT_EQ(window.isVisible(), c.show);
    EXPECT_EQ(SplitStartWindowModel::windowSize(window.dateTimeMode()).width, c.width);
    EXPECT_EQ(SplitStartWindowModel::windowSize(window.dateTimeMode()).height, 500);

    const SplitRowModel& rows = *window.splitGrid();
    // The two modes use different row model classes, so the cast tells which one was built.
    EXPECT_EQ(dynamic_cast<const SplitDateTimeRowModel*>(&rows) != nullptr, c.dateTimeMode);
    EXPECT_EQ(rows.getLowerBound(), lower);
    EXPECT_EQ(rows.getUpperBound(), upper);
    EXPECT_EQ(rows.getGmtOffset(), c.gmtOffset);
    ASSERT_EQ(rows.rowCount(), 1u);
    EXPECT_TRUE(rows.isKeep(0));
    EXPECT_EQ(rows.getRowStart(0), lower);
    EXPECT_EQ(rows.getRowEnd(0), upper);

    const COmbrel2Doc::SplitList& sideList = c.isV ? document->splitListV : document->splitListI;
    // Opening already mirrors its one row into the side's list: the key is the lower bound with
    // the GMT offset, the value the Keep tick.
    EXPECT_EQ(sideList, (COmbrel2Doc::SplitList{{{lower, c.gmtOffset}, true}}));
    const COmbrel2Doc::SplitList& otherList = c.isV ? document->splitListI : document->splitListV;
    // The two sides have separate lists, and opening one must leave the other alone.
    EXPECT_TRUE(otherList.empty());

    const StartListModel& grid = *window.startGrid();
    EXPECT_EQ(grid.getKeptStatusIds(), ids);
    // The set is ordered, so this looks up the ticked start with the smallest id.
    EXPECT_EQ(grid.row(rowOf(grid, *ids.begin())).startLabel, c.firstLabel);
    EXPECT_TRUE(context.prompt.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Sides, SplitStartOpeningTest, testing::ValuesIn(s_openingCases),
                         [](const auto& info) { return info.param.name; });

class SplitStartReopeningTest : public SplitWindowTest {
protected:
    SplitStartReopeningTest() { openSurvey(false, 1); }
};

TEST_F(SplitStartReopeningTest, NoChannelOnTheSideOpensNothing) {
    selectPair(iChannels().front(), vChannels().front());
    document->iChannels.clear();

    document->splitStart(true, false);

    EXPECT_FALSE(document->splitStartWindow);
    EXPECT_TRUE(document->splitListI.empty());
    EXPECT_TRUE(document->splitStartIds.empty());
}

// The second opening must reuse the window object while replacing the grids, since the mode has
// changed in between. The row added before closing must not come back: one fresh row over the
// bounds is expected, in the grid and in the document's V list alike.
TEST_F(SplitStartReopeningTest, ReopeningKeepsTheWindowAndRebuildsItsGrids) {
    selectPair(iChannels().front(), vChannels().front());
    document->splitStart(true, true);
    const auto window = document->splitStartWindow;
    window->OnBnClickedButtonAdd();
    window->OnClose();
    ASSERT_FALSE(window->isVisible());
    context.frame.enabledDateTimeMode = true;

    document->splitStart(true, true);

    EXPECT_EQ(document->splitStartWindow, window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_NE(dynamic_cast<SplitDateTimeRowModel*>(window->splitGrid()), nullptr);
    EXPECT_EQ(window->splitGrid()->rowCount(), 1u);
    EXPECT_EQ(vSplitList(), (std::map<HighPrecisionTime, bool>{{startTime(0), true}}));
}

} // namespace
} // namespace splitwindowtests
