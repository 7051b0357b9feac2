/*
 * Checks what WaveAnnotations draws on the wave chart: channel markers, split lines, removed
 * segments and rejected stacks. Each test lays out the axes first, draws through WaveAnnotations
 * and reads the result back from a RecordingAnnotationSink as lines and rectangles. Table cases
 * cover where splits are drawn, and a large grid of layouts checks that drawings made and removed
 * in changing order keep apart. Failures that are logged rather than thrown are read from the
 * journal, which is drained beforehand.
 */
#include "viewer/panes/core/wavelayout/WaveAnnotations.h"

#include "RecordingAnnotationSink.h"
#include "commonkit/tests/JournalCapture.h"
#include "testsupport/ExpectMessage.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Line = RecordingAnnotationSink::Line;
using Rectangle = RecordingAnnotationSink::Rectangle;
using chart::AnnotationType;

// The expected colours are spelled out here, so a changed drawing colour makes the comparisons of
// lines and rectangles fail.
constexpr chart::PackedColor s_start = chart::packColor(255, 144, 0);
constexpr chart::PackedColor s_end = chart::packColor(255, 0, 220);
constexpr chart::PackedColor s_split = chart::packColor(0, 0, 255);
constexpr chart::PackedColor s_removed = chart::packColor(255, 155, 138);
constexpr chart::PackedColor s_rejected = chart::packColor(215, 227, 242);

class WaveAnnotationsTest : public testing::Test {
protected:
    // SP is on throughout; its curve shares the V axis, so it changes no axis number. PPS does: it
    // takes axis 0 and moves the channel axes down by one.
    void layOut(bool showPPS, unsigned i, unsigned v) {
        annotations.reset(WaveLayout(showPPS, true, i, v));
    }

    // Declared before annotations, which is constructed with it, and therefore also destroyed
    // after it.
    RecordingAnnotationSink chart;
    WaveAnnotations annotations{chart};
};

} // namespace

TEST_F(WaveAnnotationsTest, ResetPlacesHiddenMarkersOnEachChannelAxis) {
    layOut(true, 1, 2);
    // Three channels with two markers each, and two line ends per marker, make 12 entries. The PPS
    // axis 0 gets none.
    ASSERT_EQ(chart.annotations.size(), 12U);
    const unsigned axisOfMarker[] = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3};
    for (unsigned index = 0; index < 12; ++index) {
        EXPECT_EQ(chart.annotations.at(index).type, AnnotationType::none);
        EXPECT_EQ(chart.annotations.at(index).axis, axisOfMarker[index]) << index;
    }
    // A smaller layout leaves none of the old markers behind.
    annotations.drawVChannelMarkers(1, 2, 1);
    // One V channel leaves 1 * 2 * 2 = 4 entries, and the marker drawn just before must be gone as
    // well.
    layOut(false, 0, 1);
    EXPECT_EQ(chart.annotations.size(), 4U);
    EXPECT_TRUE(chart.lines().empty());
}

TEST_F(WaveAnnotationsTest, MarkersSpanTheirChannelAxis) {
    layOut(true, 1, 2);
    annotations.drawVChannelMarkers(1.5, 3.5, 1);
    annotations.drawIChannelMarkers(0.5, 2.5, 0);
    EXPECT_EQ(chart.lines(), (std::vector<Line>{{0.5, 1, -2, 2, s_start},
                                                {2.5, 1, -2, 2, s_end},
                                                {1.5, 3, -4, 4, s_start},
                                                {3.5, 3, -4, 4, s_end}}));
    annotations.removeVChannelMarkers(1);
    EXPECT_EQ(chart.lines().size(), 2U);
    expectMessage<std::range_error>([&] { annotations.drawVChannelMarkers(0, 1, 2); },
                                    "invalid V channel");
    expectMessage<std::range_error>([&] { annotations.drawIChannelMarkers(0, 1, 1); },
                                    "invalid I channel");
    expectMessage<std::range_error>([&] { annotations.removeIChannelMarkers(1); },
                                    "invalid I channel");
}

TEST_F(WaveAnnotationsTest, AxisWithoutDataGetsNoHeight) {
    layOut(false, 1, 0);
    // A minimum above the maximum is how an axis without data shows itself here. The markers must
    // then collapse to height 0 instead of taking these huge values.
    chart.ranges[0] = {1e300, -1e300};
    annotations.drawIChannelMarkers(1, 2, 0);
    EXPECT_EQ(chart.lines(), (std::vector<Line>{{1, 0, 0, 0, s_start}, {2, 0, 0, 0, s_end}}));
}

namespace {

// One drawSplits call and its result. The lines are expected sorted by x and then by axis, the
// segments in index order.
struct SplitCase {
    std::string name;
    unsigned i;
    unsigned v;
    // Split time to keep flag. A split that is not kept removes the stretch up to the next split
    // of its kind, or up to the end of the data at 100.
    std::map<double, bool> iSplits;
    std::map<double, bool> vSplits;
    // The channels to draw on, for both kinds. An empty set means lines on all axes of the kind,
    // but no removed segments.
    std::set<unsigned> channels;
    std::vector<Line> lines;
    std::vector<Rectangle> segments;
};

class DrawSplits : public WaveAnnotationsTest, public testing::WithParamInterface<SplitCase> {};

// Without PPS: I axis n is axis n, V axis n follows the I axes; axis a spans
// -(a + 1) to a + 1.
const SplitCase s_splitCases[] = {
    {"LastSegmentEndsAtTheDataEnd",
     1,
     1,
     {{10, true}, {20, false}},
     {},
     {0},
     {{10, 0, -1, 1, s_split}, {20, 0, -1, 1, s_split}},
     {{20, 100, 0, 1, -1, s_removed}}},
    {"SegmentEndsAtTheNextSplit",
     1,
     1,
     {{10, false}, {20, true}},
     {},
     {0},
     {{10, 0, -1, 1, s_split}, {20, 0, -1, 1, s_split}},
     {{10, 20, 0, 1, -1, s_removed}}},
    {"KeptSplitsDrawOnlyLines",
     1,
     1,
     {{10, true}, {20, true}},
     {},
     {0},
     {{10, 0, -1, 1, s_split}, {20, 0, -1, 1, s_split}},
     {}},
    {"EmptySetLinesOnEveryAxisOfTheKindAndNoSegment",
     1,
     2,
     {},
     {{5, false}},
     {},
     {{5, 1, -2, 2, s_split}, {5, 2, -3, 3, s_split}},
     {}},
    {"ChannelsChooseTheAxes",
     0,
     3,
     {},
     {{5, false}, {8, true}},
     {0, 2},
     {{5, 0, -1, 1, s_split},
      {5, 2, -3, 3, s_split},
      {8, 0, -1, 1, s_split},
      {8, 2, -3, 3, s_split}},
     {{5, 8, 0, 1, -1, s_removed}, {5, 8, 2, 3, -3, s_removed}}},
    {"ISplitsThenVSplits",
     1,
     1,
     {{3, true}},
     {{4, false}},
     {0},
     {{3, 0, -1, 1, s_split}, {4, 1, -2, 2, s_split}},
     {{4, 100, 1, 2, -2, s_removed}}},
};

} // namespace

TEST_P(DrawSplits, LinesAndRemovedSegments) {
    const SplitCase& split = GetParam();
    layOut(false, split.i, split.v);
    annotations.drawSplits(split.iSplits, split.vSplits, split.channels);
    std::vector<Line> lines = chart.lines();
    // lines() gives index order, which depends on how indices are handed out. Sorting by x and
    // axis keeps the cases independent of that.
    std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
        return std::pair(a.x, a.axis) < std::pair(b.x, b.axis);
    });
    EXPECT_EQ(lines, split.lines);
    EXPECT_EQ(chart.rectangles(), split.segments);
    // One entry is counted per line on an axis, not per split: two splits on two channels make
    // four.
    EXPECT_EQ(annotations.splitLinesShown().size(), split.lines.size());
    EXPECT_EQ(annotations.removedSegmentsShown().size(), split.segments.size());
    annotations.removeAllSplits();
    EXPECT_TRUE(chart.lines().empty());
    EXPECT_TRUE(chart.rectangles().empty());
    EXPECT_TRUE(annotations.splitLinesShown().empty());
    EXPECT_TRUE(annotations.removedSegmentsShown().empty());
}

INSTANTIATE_TEST_SUITE_P(Splits, DrawSplits, testing::ValuesIn(s_splitCases),
                         [](const testing::TestParamInfo<SplitCase>& info) {
                             return info.param.name;
                         });

TEST_F(WaveAnnotationsTest, SplitsAreRefusedWhileRejectedStacksAreShown) {
    layOut(false, 1, 1);
    annotations.updateRejectedStacks({4}, [](std::uint64_t) { return std::pair{1.0, 2.0}; });
    // A copy from before the refused call. The equal size afterwards shows that the refusal left
    // no partly drawn split behind.
    const auto before = chart.annotations;
    expectMessage<std::runtime_error>(
        [&] {
            annotations.drawSplits({{10, false}}, {}, {0});
        },
        "reject stack not empty");
    EXPECT_EQ(chart.annotations.size(), before.size());
    EXPECT_TRUE(annotations.splitLinesShown().empty());
}

TEST_F(WaveAnnotationsTest, SplitsOfAKindWithoutAxesOrOutsideThemAreRefused) {
    layOut(false, 0, 1);
    expectMessage<std::range_error>(
        [&] {
            annotations.drawSplits({{1, true}}, {}, {});
        },
        "invalid I channel");
    expectMessage<std::range_error>(
        [&] {
            // With one V channel only channel 0 exists, so channel 1 is out of range.
            annotations.drawSplits({}, {{1, true}}, {1});
        },
        "invalid V channel");
}

TEST_F(WaveAnnotationsTest, RejectedStacksOnTheFirstVAxisAndFailuresLogged) {
    layOut(true, 1, 2);
    // Empties the journal, so that the later check sees only the messages of this update.
    drainJournal();
    annotations.updateRejectedStacks({2, 5, 7}, [](std::uint64_t stack) {
        if (stack == 5) {
            throw std::out_of_range("no stack 5");
        }
        return std::pair{stack * 10.0, stack * 10.0 + 4};
    });
    EXPECT_EQ(chart.rectangles(), (std::vector<Rectangle>{{20, 24, 2, 3, -3, s_rejected},
                                                          {70, 74, 2, 3, -3, s_rejected}}));
    // Stack 5 counts as shown although its times could not be read and nothing was drawn for it.
    EXPECT_EQ(annotations.rejectedStacksShown(), (std::set<std::uint64_t>{2, 5, 7}));
    EXPECT_EQ(drainJournal(Journal::Severity::error),
              (std::vector<std::string>{
                  "error get v start / stop time at stack index 5 (no stack 5)\n"}));
    // With no stacks there are no times to look up, so an empty second argument is enough.
    annotations.updateRejectedStacks({}, {});
    EXPECT_TRUE(chart.rectangles().empty());
    EXPECT_TRUE(annotations.rejectedStacksShown().empty());
}

TEST_F(WaveAnnotationsTest, RemovingASegmentLogsWhatCannotBeHiddenAndHidesTheRest) {
    layOut(false, 1, 0);
    // Gives segment 0 from 1 to 2, segment 1 from 2 to 3 and segment 2 from 3 to 100.
    annotations.drawSplits({{1, false}, {2, false}, {3, false}}, {}, {0});
    const std::vector<Rectangle> segments = chart.rectangles();
    ASSERT_EQ(segments.size(), 3U);
    unsigned firstOfSegment1 = 0;
    for (const auto& [index, annotation] : chart.annotations) {
        // Finds segment 1 by its left edge at x 2, so the test does not depend on which index it
        // was given.
        if (annotation.type == AnnotationType::rectangleTopLeft && annotation.x == 2) {
            firstOfSegment1 = index;
        }
    }
    chart.failingHide = firstOfSegment1;
    drainJournal();
    // Like erase on a set, the call returns the position after the removed entry, here segment 2.
    // Segment 1 leaves the set even though one of its annotations could not be hidden.
    const auto after = annotations.removeSplitRemove(1);
    ASSERT_NE(after, annotations.removedSegmentsShown().end());
    EXPECT_EQ(*after, 2U);
    EXPECT_EQ(annotations.removedSegmentsShown(), (std::set<std::uint64_t>{0, 2}));
    EXPECT_EQ(drainJournal(Journal::Severity::error),
              (std::vector<std::string>{"GraphView::removeSplitRemove : unsetAnnotation(1) : "
                                        "invalid annotation number\n"}));
    // The bottom-right corner and the fill follow the failing entry; they must be hidden all the
    // same.
    EXPECT_EQ(chart.annotations.count(firstOfSegment1 + 1), 0U);
    EXPECT_EQ(chart.annotations.count(firstOfSegment1 + 2), 0U);
}

namespace {

// Channel counts of both kinds, the number of splits per kind and the number of rejected stacks.
struct AllocatorCase {
    unsigned i;
    unsigned v;
    unsigned splits;
    unsigned stacks;
};

std::string nameOf(const AllocatorCase& c) {
    return "I" + std::to_string(c.i) + "V" + std::to_string(c.v) + "Splits" +
           std::to_string(c.splits) + "Stacks" + std::to_string(c.stacks);
}

std::vector<AllocatorCase> allocatorCases() {
    std::vector<AllocatorCase> cases;
    for (unsigned i = 0; i <= 4; ++i) {
        for (unsigned v = 0; v <= 4; ++v) {
            for (unsigned splits : {0U, 1U, 5U}) {
                for (unsigned stacks : {0U, 2U, 5U}) {
                    cases.push_back({i, v, splits, stacks});
                }
            }
        }
    }
    return cases;
}

class AnnotationAllocation : public WaveAnnotationsTest,
                             public testing::WithParamInterface<AllocatorCase> {
protected:
    // Empty for a kind without axes, since drawSplits refuses splits there. Five splits from 10 on
    // are kept at 10, 12 and 14 and not kept at 11 and 13.
    std::map<double, bool> splitsOf(unsigned axes, double offset) const {
        std::map<double, bool> splits;
        for (unsigned k = 0; axes > 0 && k < GetParam().splits; ++k) {
            splits[offset + k] = k % 2 == 0;
        }
        return splits;
    }
    // Empty without V channels, because stacks are drawn on the first V axis. The numbers have
    // gaps, as in 0, 3, 6, 9, 12, so a stack number is not its position in the set.
    std::set<std::uint64_t> stacks() const {
        std::set<std::uint64_t> stacks;
        for (unsigned s = 0; GetParam().v > 0 && s < GetParam().stacks; ++s) {
            stacks.insert(3 * s);
        }
        return stacks;
    }
    void drawStacks() {
        annotations.updateRejectedStacks(stacks(), [](std::uint64_t s) {
            return std::pair{50.0 + s, 51.0 + s};
        });
    }
    // Every drawing is whole: markers, lines and rectangles as many as drawn.
    void expectAllDrawn(bool splitsShown, bool stacksShown) {
        const AllocatorCase& c = GetParam();
        // The number of channels drawAllSplits passes. At 0 it passes an empty set, so each split
        // gets a line on all axes of its kind.
        const unsigned common = std::min(c.i, c.v);
        const unsigned perSplitI = common > 0 ? common : c.i;
        const unsigned perSplitV = common > 0 ? common : c.v;
        const unsigned splitsI = c.i > 0 ? c.splits : 0;
        const unsigned splitsV = c.v > 0 ? c.splits : 0;
        const unsigned offSplits = c.splits / 2; // every second split is not kept
        std::size_t lines = 2 * (c.i + c.v);
        std::size_t rectangles = 0;
        if (splitsShown) {
            lines += splitsI * perSplitI + splitsV * perSplitV;
            // With no common channel this adds nothing, matching the rule that an empty set draws
            // no segments. For I1V3 with 5 splits, 8 marker lines and 5 + 5 split lines make 18,
            // and there are 1 * (2 + 2) = 4 segments.
            rectangles += common * ((c.i > 0 ? offSplits : 0) + (c.v > 0 ? offSplits : 0));
        }
        if (stacksShown) {
            rectangles += stacks().size();
        }
        // A shared index would overwrite part of another shape, which lowers a count or makes
        // lines() or rectangles() throw.
        EXPECT_EQ(chart.lines().size(), lines);
        EXPECT_EQ(chart.rectangles().size(), rectangles);
    }
    void drawAllMarkers() {
        for (unsigned i = 0; i < GetParam().i; ++i) {
            annotations.drawIChannelMarkers(0, 1, i);
        }
        for (unsigned v = 0; v < GetParam().v; ++v) {
            annotations.drawVChannelMarkers(0, 1, v);
        }
    }
    void drawAllSplits() {
        const AllocatorCase& c = GetParam();
        std::set<unsigned> channels;
        // The one set serves both kinds, so it holds only channels that exist in both.
        for (unsigned channel = 0; channel < std::min(c.i, c.v); ++channel) {
            channels.insert(channel);
        }
        annotations.drawSplits(splitsOf(c.i, 10), splitsOf(c.v, 20), channels);
    }
};

} // namespace

// Markers, split lines, removed segments and rectangles drawn, removed and
// drawn again in every order the view uses never share an index.
TEST_P(AnnotationAllocation, LiveAnnotationsNeverShareAnIndex) {
    const bool anySplit = GetParam().splits > 0 && GetParam().i + GetParam().v > 0;
    const bool anyStack = !stacks().empty();
    for (int round = 0; round < 3; ++round) {
        // PPS is on, off and on again, so each reset has to clear the former drawings and move the
        // channel axes.
        layOut(round % 2 == 0, GetParam().i, GetParam().v);
        drawAllMarkers();
        drawStacks();
        expectAllDrawn(false, true);
        // The refusal is expected only when there is a split to draw and a stack is shown.
        if (anySplit && anyStack) {
            expectMessage<std::runtime_error>([&] { drawAllSplits(); }, "reject stack not empty");
        }
        annotations.updateRejectedStacks({}, {});
        drawAllSplits();
        expectAllDrawn(true, false);
        // This order is allowed: stacks may be added to shown splits, while splits may not be
        // added to shown stacks.
        drawStacks();
        expectAllDrawn(true, true);
        annotations.removeAllSplits();
        expectAllDrawn(false, true);
        annotations.updateRejectedStacks({}, {});
        drawAllSplits();
        // Drawn twice without removal; the second call has to replace the first, as the expected
        // counts are those of one drawing.
        drawAllSplits();
        expectAllDrawn(true, false);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, AnnotationAllocation, testing::ValuesIn(allocatorCases()),
                         [](const testing::TestParamInfo<AllocatorCase>& info) {
                             return nameOf(info.param);
                         });
