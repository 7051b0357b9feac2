/*
 * Checks the arithmetic of CScrollHelper without a window. Sizes go in through SetDisplaySize and
 * take effect with UpdateScrollInfo; after that OnScroll, OnMouseWheel and ScrollToOrigin move the
 * position and return how far the content shifts. That shift is the old position less the new one,
 * so scrolling down gives a negative number. Most tests start from TallContent, where the position
 * runs from 0 to 1000 - 400 = 600, and the tables list one request per line.
 */
#include "setupdialogs/widgets/controls/CScrollHelper.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

using Code = CScrollHelper::ScrollCode;
constexpr ScrollAxis V = ScrollAxis::Vertical;
constexpr ScrollAxis H = ScrollAxis::Horizontal;

// A window 300 wide and 400 high over content 200 wide and 1000 high: only
// the vertical axis scrolls.
class TallContent : public testing::Test {
protected:
    void SetUp() override {
        helper.SetDisplaySize(200, 1000);
        helper.UpdateScrollInfo({300, 400});
    }

    // Brings the helper to a start position within 0 to 600; a value outside is clamped and fails
    // the ASSERT. The ASSERT leaves only this function, not the test that calls it.
    void scrollTo(int position) {
        helper.OnScroll(V, Code::ThumbTrack, position);
        ASSERT_EQ(helper.GetScrollPos().cy, position);
    }

    CScrollHelper helper;
};

TEST_F(TallContent, BarRangeAndPage) {
    // The three numbers are maximum, page and position. The maximum is the last pixel, 1000 - 1;
    // the horizontal bar is all 0 because 200 fits into 300.
    EXPECT_EQ(helper.GetScrollBar(V), (ScrollBarInfo{999, 400, 0}));
    EXPECT_EQ(helper.GetScrollBar(H), (ScrollBarInfo{0, 0, 0}));
    EXPECT_EQ(helper.GetPageSize(), (PixelSize{0, 400}));
}

struct ScrollCase {
    const char* name;
    int start;
    int code;
    // Read for the two thumb codes only; the other rows pass 0.
    int track;
    int position;
};

class ScrollRequests : public TallContent, public testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollRequests, PositionAndContentShift) {
    const ScrollCase& c = GetParam();
    scrollTo(c.start);
    // LineDown from 0 to 60, for example, returns -60: the content moves up by 60.
    EXPECT_EQ(helper.OnScroll(V, c.code, c.track), c.start - c.position);
    EXPECT_EQ(helper.GetScrollPos().cy, c.position);
    EXPECT_EQ(helper.GetScrollBar(V).position, c.position);
}

constexpr int intMax = std::numeric_limits<int>::max();
constexpr int intMin = std::numeric_limits<int>::min();

// A line is 60 pixels and a page is the window's 400. A step that would pass a bound is cut short:
// LineDown from 580 moves by 20, and PageDown from 500 by 100. The two int limits check that a
// wild track position is clamped without overflowing on the way.
INSTANTIATE_TEST_SUITE_P(
    Table, ScrollRequests,
    testing::Values(ScrollCase{"LineDown", 0, Code::LineDown, 0, 60},
                    ScrollCase{"LineUp", 200, Code::LineUp, 0, 140},
                    ScrollCase{"LineUpStopsAtZero", 30, Code::LineUp, 0, 0},
                    ScrollCase{"LineDownStopsAtDisplayLessPage", 580, Code::LineDown, 0, 600},
                    ScrollCase{"PageDown", 100, Code::PageDown, 0, 500},
                    ScrollCase{"PageDownFrom500StopsAt600", 500, Code::PageDown, 0, 600},
                    ScrollCase{"PageUpStopsAtZero", 300, Code::PageUp, 0, 0},
                    ScrollCase{"ThumbPosition", 0, Code::ThumbPosition, 321, 321},
                    ScrollCase{"TrackBeyondEndClamped", 0, Code::ThumbTrack, 5000, 600},
                    ScrollCase{"TrackBelowZeroClamped", 100, Code::ThumbTrack, -5, 0},
                    ScrollCase{"TrackAtIntMax", 100, Code::ThumbTrack, intMax, 600},
                    ScrollCase{"TrackAtIntMin", 100, Code::ThumbTrack, intMin, 0},
                    ScrollCase{"TopDoesNothing", 100, Code::Top, 0, 100},
                    ScrollCase{"BottomDoesNothing", 100, Code::Bottom, 0, 100},
                    ScrollCase{"EndScrollDoesNothing", 100, Code::EndScroll, 0, 100},
                    ScrollCase{"UnknownCodeDoesNothing", 100, 42, 0, 100}),
    [](const testing::TestParamInfo<ScrollCase>& info) { return std::string(info.param.name); });

TEST_F(TallContent, AxisThatDoesNotScrollIgnoresRequests) {
    // The content is narrower than the window, so neither a step nor a thumb position moves this
    // axis.
    EXPECT_EQ(helper.OnScroll(H, Code::LineDown), 0);
    EXPECT_EQ(helper.OnScroll(H, Code::ThumbTrack, 50), 0);
    EXPECT_EQ(helper.GetScrollPos().cx, 0);
}

TEST_F(TallContent, ResizeToTheSameExtentAfterPageDownKeepsOnePixelLess) {
    scrollTo(500);
    helper.OnScroll(V, Code::PageDown);
    ASSERT_EQ(helper.GetScrollPos().cy, 600);
    // OnScroll lets the position reach 600, but UpdateScrollInfo limits it to 1000 - 400 - 1 =
    // 599. Even an unchanged extent therefore moves the content back down by 1.
    EXPECT_EQ(helper.UpdateScrollInfo({300, 400}), (PixelSize{0, 1}));
    EXPECT_EQ(helper.GetScrollPos().cy, 599);
}

TEST_F(TallContent, GrowingRescalesThePosition) {
    scrollTo(200);
    // The position grows with the extent: 200 * 500 / 400 = 250, which shifts the content by 200 -
    // 250 = -50.
    EXPECT_EQ(helper.UpdateScrollInfo({300, 500}), (PixelSize{0, -50}));
    EXPECT_EQ(helper.GetScrollBar(V), (ScrollBarInfo{999, 500, 250}));
}

TEST_F(TallContent, ContentThatFitsHidesTheBarAndScrollsBack) {
    scrollTo(40);
    helper.SetDisplaySize(200, 0);
    // The position falls from 40 to 0 and the returned 40 tells the caller how far to move the
    // content back.
    EXPECT_EQ(helper.UpdateScrollInfo({300, 400}), (PixelSize{0, 40}));
    EXPECT_EQ(helper.GetScrollBar(V), (ScrollBarInfo{0, 0, 0}));
}

TEST_F(TallContent, ContentOfExactlyTheExtentFits) {
    // 400 in 400 is the boundary: a bar is needed only when the content is larger than the window.
    helper.SetDisplaySize(200, 400);
    helper.UpdateScrollInfo({300, 400});
    EXPECT_EQ(helper.GetScrollBar(V), (ScrollBarInfo{0, 0, 0}));
}

TEST_F(TallContent, SetDisplaySizeOnlyStores) {
    helper.SetDisplaySize(200, 3000);
    EXPECT_EQ(helper.GetDisplaySize(), (PixelSize{200, 3000}));
    // The bar still describes the old height of 1000; the new one counts from the next
    // UpdateScrollInfo.
    EXPECT_EQ(helper.GetScrollBar(V), (ScrollBarInfo{999, 400, 0}));
}

TEST_F(TallContent, ScrollToOriginOnTheAxesAsked) {
    scrollTo(300);
    // The first flag is for the horizontal axis and the second for the vertical one, so this call
    // leaves the 300 alone.
    EXPECT_EQ(helper.ScrollToOrigin(true, false), (PixelSize{0, 0}));
    EXPECT_EQ(helper.GetScrollPos().cy, 300);
    EXPECT_EQ(helper.ScrollToOrigin(true, true), (PixelSize{0, 300}));
    EXPECT_EQ(helper.GetScrollBar(V).position, 0);
    // Already at the origin, so there is nothing left to shift.
    EXPECT_EQ(helper.ScrollToOrigin(true, true), (PixelSize{0, 0}));
}

struct WheelCase {
    const char* name;
    std::int16_t delta;
    // The number of lines per notch as set in the system, or s_wheel_by_pages to scroll by whole
    // pages.
    int lines;
    int start;
    int position;
};

class Wheel : public TallContent, public testing::WithParamInterface<WheelCase> {};

TEST_P(Wheel, HandledWithShift) {
    const WheelCase& c = GetParam();
    scrollTo(c.start);
    EXPECT_EQ(helper.OnMouseWheel(c.delta, c.lines), c.start - c.position);
    EXPECT_EQ(helper.GetScrollPos().cy, c.position);
}

// The number of steps is lines times whole notches, divided by 3, and a product below 6 gives one
// step. For -720 and 3 that is 6 * 3 / 3 = 6 steps of 60, or 360. Half a notch counts as 0 notches
// and still moves one step, and so does a negative setting. A delta of 0 goes down, because only a
// positive one goes up.
INSTANTIATE_TEST_SUITE_P(
    Table, Wheel,
    testing::Values(WheelCase{"OneNotchDownIsOneLine", -120, 3, 0, 60},
                    WheelCase{"OneNotchUpIsOneLine", 120, 3, 200, 140},
                    WheelCase{"HalfNotchStillOneLine", 60, 3, 200, 140},
                    WheelCase{"ZeroDeltaScrollsDown", 0, 3, 0, 60},
                    WheelCase{"TwoNotchesInOneMessage", -240, 3, 0, 120},
                    WheelCase{"SixNotches", -720, 3, 0, 360},
                    WheelCase{"SettingOfOneNeedsSixNotchesToLeaveOneLine", -720, 1, 0, 120},
                    WheelCase{"ByPagesDown", -120, CScrollHelper::s_wheel_by_pages, 0, 400},
                    WheelCase{"ByPagesUp", 120, CScrollHelper::s_wheel_by_pages, 500, 100},
                    WheelCase{"ByPagesStopsAtTheEnd", -120, CScrollHelper::s_wheel_by_pages, 500,
                              600},
                    WheelCase{"NegativeSettingIsOneLine", -1200, -7, 0, 60}),
    [](const testing::TestParamInfo<WheelCase>& info) { return std::string(info.param.name); });

TEST(ScrollHelperWheel, EmptyVerticalRangeIsNotHandled) {
    CScrollHelper helper;
    helper.SetDisplaySize(2000, 300);
    helper.UpdateScrollInfo({400, 400});
    // Content of 300 fits into a height of 400. The wheel does not turn to the horizontal axis
    // instead, although that one could scroll; no value means the message was not handled.
    EXPECT_EQ(helper.OnMouseWheel(-120, 3), std::nullopt);
    EXPECT_EQ(helper.GetScrollPos(), (PixelSize{0, 0}));
}

// The wheel moves by all its lines at once; stepping line by line must end at
// the same place and shift the content by the same sum, even for settings
// and deltas at their limits.
TEST(ScrollHelperWheel, AllLinesAtOnceEqualLineByLine) {
    struct Turn {
        std::int16_t delta;
        int lines;
        int start;
    };
    // The position runs from 0 to 10000 - 1000 = 9000. The first two turns take the largest deltas
    // and settings, the next two stay within the range (120 + 100 * 60 = 6120), and the last needs
    // 360 but has only 50 left.
    for (const Turn turn : {Turn{std::numeric_limits<std::int16_t>::min(), intMax, 0},
                            Turn{std::numeric_limits<std::int16_t>::max(), intMax, 9000},
                            Turn{-1200, 30, 120}, Turn{1200, 30, 9000}, Turn{-360, 6, 8950}}) {
        CScrollHelper wheel;
        wheel.SetDisplaySize(0, 10000);
        wheel.UpdateScrollInfo({100, 1000});
        wheel.OnScroll(V, Code::ThumbTrack, turn.start);
        // Copied after the move to the start, so both helpers set out from the same state.
        CScrollHelper stepped = wheel;
        const int code = turn.delta <= 0 ? Code::LineDown : Code::LineUp;
        // Widened to int first, because 32768 does not fit into std::int16_t.
        const std::int64_t notches = std::abs(int{turn.delta}) / 120;
        // The largest setting times 273 notches is about 5.9e11, far more than an int holds.
        const std::int64_t raw = std::int64_t{turn.lines} * notches;
        const std::int64_t steps = raw < 6 ? 1 : raw / 3;
        std::int64_t steppedShift = 0;
        for (std::int64_t i = 0; i < steps; ++i) {
            const int shift = stepped.OnScroll(V, code);
            // The extreme turns ask for some 195 billion steps, but the bound is reached after
            // 150, so the loop depends on this exit to finish in reasonable time.
            if (shift == 0) {
                break; // at a bound: every further step is 0 as well
            }
            steppedShift += shift;
        }
        const std::optional<int> shift = wheel.OnMouseWheel(turn.delta, turn.lines);
        ASSERT_TRUE(shift.has_value());
        EXPECT_EQ(*shift, steppedShift) << turn.delta << " " << turn.lines;
        EXPECT_EQ(wheel.GetScrollPos(), stepped.GetScrollPos()) << turn.delta << " " << turn.lines;
    }
}

TEST(ScrollHelperResize, RescaleOfExtremeSizesStaysInRange) {
    CScrollHelper helper;
    helper.SetDisplaySize(0, intMax);
    helper.UpdateScrollInfo({0, 1});
    // With an extent of 1 the last position is intMax - 1, the largest this helper can reach.
    helper.OnScroll(V, Code::ThumbTrack, intMax - 1);
    ASSERT_EQ(helper.GetScrollPos().cy, intMax - 1);
    // Position times new extent is about 4.6e18 here, which overflows an int but fits into 64
    // bits.
    helper.UpdateScrollInfo({0, intMax - 1});
    EXPECT_EQ(helper.GetScrollPos().cy, 0); // at most display - extent - 1
    EXPECT_EQ(helper.GetScrollBar(V), (ScrollBarInfo{intMax - 1, intMax - 1, 0}));
}

} // namespace
