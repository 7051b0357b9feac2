/*
 * Checks the order, colours and count of the markers that positionMarkers builds from sets written
 * out by hand. Each case pairs the input sets with the full expected list, and the single test
 * body compares the two position by position, so a change in drawing order fails as surely as a
 * wrong colour.
 */
#include "viewer/map/core/plots/PositionMarkers.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct ExpectedMarker {
    double x;
    double y;
    int red;
    int green;
    int blue;
};

struct MarkersCase {
    std::string name;
    PositionMarkerSets sets;
    std::vector<ExpectedMarker> expected;
};

class PositionMarkersTest : public testing::TestWithParam<MarkersCase> {};

TEST_P(PositionMarkersTest, MarksDeviceThenChannelThenSelection) {
    const std::vector<PositionMarker> markers = positionMarkers(GetParam().sets);
    const std::vector<ExpectedMarker>& expected = GetParam().expected;
    // A fatal check, since the loop below indexes expected by the size of markers.
    ASSERT_EQ(markers.size(), expected.size());
    for (std::size_t i = 0; i < markers.size(); ++i) {
        // Adds the marker's index to the message of a failed comparison.
        SCOPED_TRACE(i);
        EXPECT_EQ(markers[i].point, PlanePoint(expected[i].x, expected[i].y));
        EXPECT_EQ(markers[i].red, expected[i].red);
        EXPECT_EQ(markers[i].green, expected[i].green);
        EXPECT_EQ(markers[i].blue, expected[i].blue);
    }
}

// Device points are given unsorted and come out sorted because PlanePoints is a set, which also
// merges a repeated point. Merging stops at the set's border: the last case has (1, 1) in all
// three kinds and expects three markers, red, blue, then green.
INSTANTIATE_TEST_SUITE_P(
    Sets, PositionMarkersTest,
    testing::Values(
        MarkersCase{"Nothing", {}, {}},
        MarkersCase{"DevicePointsAscendingXThenY",
                    {{{2.0, 1.0}, {1.0, 5.0}, {1.0, -3.0}}, {}, {}},
                    {{1.0, -3.0, 255, 0, 0}, {1.0, 5.0, 255, 0, 0}, {2.0, 1.0, 255, 0, 0}}},
        MarkersCase{"SamePointTwiceGivesOneMarker",
                    {{{4.0, 4.0}, {4.0, 4.0}}, {}, {}},
                    {{4.0, 4.0, 255, 0, 0}}},
        MarkersCase{"AllThreeKinds",
                    {{{0.0, 0.0}}, {{5.0, 1.0}, {3.0, 2.0}}, PlanePoint{7.0, 8.0}},
                    {{0.0, 0.0, 255, 0, 0},
                     {3.0, 2.0, 0, 0, 255},
                     {5.0, 1.0, 0, 0, 255},
                     {7.0, 8.0, 0, 255, 0}}},
        MarkersCase{"SelectionAloneOverASharedPoint",
                    {{{1.0, 1.0}}, {{1.0, 1.0}}, PlanePoint{1.0, 1.0}},
                    {{1.0, 1.0, 255, 0, 0}, {1.0, 1.0, 0, 0, 255}, {1.0, 1.0, 0, 255, 0}}}),
    [](const testing::TestParamInfo<MarkersCase>& info) { return info.param.name; });

} // namespace
