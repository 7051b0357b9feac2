/*
 * Checks the track that is fitted through timed GPS points: its typical speed, its position at a
 * time, and the search for the time at which it lies a given distance away. The points lie on one
 * meridian, so that a distance in metres turns into a latitude and the expected values can be
 * worked out by hand. On the straight track at 1 m/s metres and seconds are interchangeable. The
 * remaining tests take the search to its limits: a standstill, steps too small to matter, no
 * speed, and distances that are never reached.
 */
#include "projectstore/project/editing/ContinuousSurveyTrack.h"

#include "projectstore/project/editing/tests/MeridianPoints.h"
#include "testsupport/ExpectMessage.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr double s_nan = std::numeric_limits<double>::quiet_NaN();
constexpr double s_inf = std::numeric_limits<double>::infinity();
using tracktests::latitudeNorthOf;
using tracktests::s_altitude;
using tracktests::s_longitude;

// The altitude can be replaced so that a case can put NaN into one point; the depth stays 0.
GeographicPoint northOf(double metres, double altitude = s_altitude) {
    return GeographicPoint(latitudeNorthOf(metres), s_longitude, altitude, 0.0);
}

// Time (s) -> metres north of (45, 5).
using Stations = std::map<double, double>;

std::map<double, GeographicPoint> trackPoints(const Stations& stations) {
    std::map<double, GeographicPoint> points;
    for (const auto& [time, metres] : stations)
        points.emplace(time, northOf(metres));
    return points;
}

// Northwards at 1 m/s, from (45, 5) at 100 s to 30 m north at 130 s.
const Stations s_straight{{100.0, 0.0}, {110.0, 10.0}, {120.0, 20.0}, {130.0, 30.0}};

// The expected speed is in m/s, as the points are keyed by seconds and placed in metres.
struct SpeedCase {
    std::string name;
    std::map<double, GeographicPoint> points;
    double speed;
};

void PrintTo(const SpeedCase& c, std::ostream* os) {
    *os << c.name;
}

class TrackSpeed : public testing::TestWithParam<SpeedCase> {};

// The speeds between neighbouring points are reduced to the distinct ones, sorted, and the one at
// index count / 2 is taken. Without a speed the result is 0. In the last case the speeds are NaN,
// 2 and 3: NaN is dropped, two remain, and index 1 gives 3.
TEST_P(TrackSpeed, IsTheMiddleOfTheDistinctSpeeds) {
    EXPECT_NEAR(ContinuousSurveyTrack(GetParam().points).speed(), GetParam().speed, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Tracks, TrackSpeed,
    testing::Values(
        SpeedCase{"NoPoint", {}, 0.0}, SpeedCase{"OnePoint", trackPoints({{0.0, 0.0}}), 0.0},
        SpeedCase{"StandingStill", trackPoints({{0.0, 10.0}, {10.0, 10.0}}), 0.0},
        SpeedCase{"OneSpeed", trackPoints({{0.0, 0.0}, {10.0, 10.0}}), 1.0},
        // 1, 2 and 3 m/s.
        SpeedCase{"OddCountTakesTheMiddle",
                  trackPoints({{0.0, 0.0}, {10.0, 10.0}, {20.0, 30.0}, {30.0, 60.0}}), 2.0},
        // 1 and 2 m/s: index 2 / 2.
        SpeedCase{"EvenCountTakesTheUpperOne",
                  trackPoints({{0.0, 0.0}, {10.0, 10.0}, {20.0, 30.0}}), 2.0},
        // 0, 0, 0 and 2 m/s: a plain median would be 0.
        SpeedCase{"StandstillCountsOnce",
                  trackPoints({{0.0, 0.0}, {10.0, 0.0}, {20.0, 0.0}, {30.0, 0.0}, {35.0, 10.0}}),
                  2.0},
        // The first point has no altitude: its speed is not a number, and the
        // others are 2 and 3 m/s.
        SpeedCase{"SpeedThatIsNotANumberLeftOut",
                  {{0.0, northOf(0.0, s_nan)},
                   {10.0, northOf(10.0)},
                   {20.0, northOf(30.0)},
                   {30.0, northOf(60.0)}},
                  3.0}),
    [](const auto& info) { return info.param.name; });

TEST(TrackPosition, GoesThroughEveryPointAndAlongTheStraightTrackBetween) {
    const ContinuousSurveyTrack track(trackPoints(s_straight));
    // The times 100, 120 and 130 are points of the track, 105 and 125 lie between points, and 135
    // lies 5 s after the last one, where the track goes on at its final 1 m/s.
    for (const auto& [time, metres] : Stations{{100.0, 0.0},
                                               {105.0, 5.0},
                                               {120.0, 20.0},
                                               {125.0, 25.0},
                                               {130.0, 30.0},
                                               {135.0, 35.0}}) {
        SCOPED_TRACE(time);
        const GeographicPoint position = track.positionAt(time);
        // A tolerance of 1e-10 degree of latitude is about 0.01 mm on the ground.
        EXPECT_NEAR(position.latitude(), latitudeNorthOf(metres), 1e-10);
        EXPECT_NEAR(position.longitude(), s_longitude, 1e-12);
        EXPECT_NEAR(position.altitude(), s_altitude, 1e-9);
        EXPECT_EQ(position.depth(), 0.0);
    }
}

// A positive step searches back in time and a negative one forward, so on the 1 m/s track
// `expected` is time - step: 115 - 12.5 = 102.5, and 130 + 12.5 = 142.5. Times outside 100 to 130
// s are valid results, found on the track's continuation.
struct SearchCase {
    std::string name;
    double time;
    double step;
    double expected;
};

void PrintTo(const SearchCase& c, std::ostream* os) {
    *os << c.name;
}

class TrackSearch : public testing::TestWithParam<SearchCase> {};

// At 1 m/s a step of d metres is d seconds.
TEST_P(TrackSearch, FindsTheTimeAtTheStepsDistance) {
    const std::optional<double> found = ContinuousSurveyTrack(trackPoints(s_straight))
                                            .timeAtDistance(GetParam().time, GetParam().step);
    // ASSERT stops the test here, so that an empty optional is not dereferenced below.
    ASSERT_TRUE(found.has_value());
    EXPECT_NEAR(*found, GetParam().expected, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Steps, TrackSearch,
                         testing::Values(SearchCase{"BackFromAPoint", 120.0, 5.0, 115.0},
                                         SearchCase{"ForwardForANegativeStep", 120.0, -5.0, 125.0},
                                         SearchCase{"NoStepStays", 120.0, 0.0, 120.0},
                                         SearchCase{"FromBetweenPoints", 115.0, 12.5, 102.5},
                                         SearchCase{"BackBeyondTheFirstPoint", 110.0, 25.0, 85.0},
                                         SearchCase{"ForwardBeyondTheLastPoint", 130.0, -12.5,
                                                    142.5},
                                         SearchCase{"AcrossTheWholeTrack", 130.0, 27.0, 103.0}),
                         [](const auto& info) { return info.param.name; });

// The recorder stood still from 20 s to 100 s: from 110 s, 15 m back lies
// before the standstill, many bracket widths back.
TEST(TrackSearch, MovesTheBracketPastAStandstill) {
    // The loop adds nine points at 20 m, from 20 s to 100 s. The start at 110 s is at 30 m, so the
    // place sought is near 15 m north, which the track passes between 10 s and 20 s. A first guess
    // from 1 m/s would be 95 s, in the middle of the standstill.
    Stations stations{{0.0, 0.0}, {10.0, 10.0}, {110.0, 30.0}};
    for (double time = 20.0; time <= 100.0; time += 10.0)
        stations.emplace(time, 20.0);
    const ContinuousSurveyTrack track(trackPoints(stations));
    const std::optional<double> found = track.timeAtDistance(110.0, 15.0);
    ASSERT_TRUE(found.has_value());
    EXPECT_LT(*found, 20.0);
    // The distance is checked rather than the time, because the curve bends around the standstill
    // and does not pass 15 m at exactly 15 s.
    EXPECT_NEAR(track.positionAt(110.0).distance(track.positionAt(*found)), 15.0, 1e-6);
}

// Times of the Unix era hold about 2.4e-7 s: a shift of 1e-9 s leaves the
// bracket where it is, and the search ends at the start.
TEST(TrackSearch, StepBelowTheTimeResolutionStaysAtTheStart) {
    const double start = 1.7e9;
    const ContinuousSurveyTrack track(
        trackPoints({{start, 0.0}, {start + 10.0, 10.0}, {start + 20.0, 20.0}}));
    // The comparison is exact on purpose: start + 20 - 1e-9 rounds to start + 20 in a double.
    EXPECT_EQ(track.timeAtDistance(start + 20.0, 1e-9), start + 20.0);
}

// Both a track without points and one that stands still have speed 0. The search then throws
// whatever the step, even for a step of 0, which needs no search.
TEST(TrackSearch, WithoutSpeedDividesByZero) {
    for (const auto& points :
         {std::map<double, GeographicPoint>{}, trackPoints({{0.0, 10.0}, {10.0, 10.0}})}) {
        const ContinuousSurveyTrack track(points);
        for (const double step : {5.0, 0.0})
            expectMessage<std::logic_error>([&] { track.timeAtDistance(10.0, step); },
                                            "Divided by 0");
    }
}

// Here the track has a speed, but no time fits the step. The answer is an empty optional, in
// contrast to the exception for a track without speed.
struct UnreachableCase {
    std::string name;
    std::map<double, GeographicPoint> points;
    double time;
    double step;
};

void PrintTo(const UnreachableCase& c, std::ostream* os) {
    *os << c.name;
}

class TrackUnreachable : public testing::TestWithParam<UnreachableCase> {};

TEST_P(TrackUnreachable, FindsNothing) {
    const ContinuousSurveyTrack track(GetParam().points);
    EXPECT_EQ(track.timeAtDistance(GetParam().time, GetParam().step), std::nullopt);
}

// Latitudes 45, 45 + a and 45 + 6a at 0, 1 and 2 s: the natural spline
// leaves the first point with slope a - (3/2)(6a - 2a)/6 = 0, so the track
// before it stands at that point and never gets 5 m away.
std::map<double, GeographicPoint> flatBeforeItsStart() {
    // 1e-5 degree of latitude is about 1.1 m, so the speeds are about 1.1 and 5.6 m/s. The track
    // thus has a speed to search with, and the result is empty because of its shape, not because
    // of a division by zero.
    const double a = 1e-5;
    return {{0.0, GeographicPoint(45.0, s_longitude, s_altitude, 0.0)},
            {1.0, GeographicPoint(45.0 + a, s_longitude, s_altitude, 0.0)},
            {2.0, GeographicPoint(45.0 + 6.0 * a, s_longitude, s_altitude, 0.0)}};
}

// NaN and infinite steps must end the search too, in both directions, instead of keeping it
// looping.
INSTANTIATE_TEST_SUITE_P(
    Tracks, TrackUnreachable,
    testing::Values(UnreachableCase{"TrackThatNeverGetsFarEnough", flatBeforeItsStart(), 0.0, 5.0},
                    UnreachableCase{"StepNotANumber", trackPoints(s_straight), 120.0, s_nan},
                    UnreachableCase{"InfiniteStepBack", trackPoints(s_straight), 120.0, s_inf},
                    UnreachableCase{"InfiniteStepForward", trackPoints(s_straight), 120.0, -s_inf}),
    [](const auto& info) { return info.param.name; });

} // namespace
