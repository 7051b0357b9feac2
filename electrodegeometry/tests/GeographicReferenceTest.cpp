// GeographicPoint against GeographicLib's own command-line tools. Each tool
// is run once per test with the whole table on its standard input.
#include "ReferenceTool.h"
#include "electrodegeometry/GeographicPoint.h"

#include <GeographicLib/Math.hpp>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using referencetool::field;
using referencetool::numbers;

// Degrees, latitude first. The brace lists below and the lines sent to the tools both depend on
// this order, so the two members cannot be swapped on their own.
struct LatLong {
    double latitude;
    double longitude;
};

// Both hemispheres, UTM zone edges (6 degree boundaries, the Norway and
// Svalbard exceptions, 84N and 80S), the UPS caps, the poles and the
// antimeridian.
const std::vector<LatLong> s_points{
    {0.0, 0.0},      {48.85, 2.35},       {-33.9, 18.4},    {-0.000001, 3.0}, {45.0, 5.9999999},
    {45.0, 6.0},     {-45.0, -0.0000001}, {56.5, 3.5},      {56.5, 2.9999},   {63.9, 3.1},
    {72.0, 8.9999},  {72.0, 9.0},         {72.0, 20.9999},  {72.0, 21.0},     {72.0, 32.9999},
    {72.0, 33.0},    {84.0, 10.0},        {84.4999, 10.0},  {84.5, 10.0},     {-79.4999, 100.0},
    {-80.5, 100.0},  {-80.6, -60.0},      {89.9, -120.0},   {90.0, 0.0},      {-90.0, 0.0},
    {-89.99, 45.0},  {0.0, 179.9999},     {0.0, -179.9999}, {10.0, -180.0},   {-60.5, 179.5},
    {65.2, -179.99}, {-12.3, -77.1},      {35.68, 139.69},  {-43.5, 172.6},   {60.17, 24.94},
    {1.29, 103.85},
};

std::string latLongLine(const LatLong& point) {
    return field(point.latitude) + " " + field(point.longitude);
}

// One line for each entry of s_points, in table order. The tests rely on that to match answer i
// with s_points[i].
std::vector<std::string> latLongLines() {
    std::vector<std::string> lines;
    for (const LatLong& point : s_points) {
        lines.push_back(latLongLine(point));
    }
    return lines;
}

// Zone 0 stands for UPS, as in GeographicLib; metres for the other two numbers.
struct UtmUps {
    int zone;
    bool north;
    double easting;
    double northing;
};

// Reads "31n 448251.795 5411932.678" or "s 2000000 2000000" (UPS).
UtmUps parseUtmUps(const std::string& line) {
    std::istringstream stream(line);
    std::string zoneToken;
    UtmUps result{};
    stream >> zoneToken >> result.easting >> result.northing;
    // The hemisphere letter ends the token in both forms, so it is read and then cut off before
    // the number. "31n" gives north and leaves "31", hence zone 31; "s" gives south and leaves
    // nothing, hence zone 0. The empty case has to be caught first, since std::stoi throws on a
    // text without digits.
    result.north = zoneToken.back() == 'n';
    zoneToken.pop_back();
    result.zone = zoneToken.empty() ? 0 : std::stoi(zoneToken);
    return result;
}

// GeoConvert picks the standard zone for a latitude and longitude, so a point on a zone edge
// checks the choice of zone as well as the projection. With -p 6 it prints micrometres, and the
// bound of 2e-6 m leaves room for that rounding.
TEST(GeographicReferenceTest, StandardZoneAndProjectionMatchGeoConvert) {
    const auto lines = referencetool::run({"GeoConvert", "-u", "-p", "6"}, latLongLines());
    for (std::size_t i = 0; i < s_points.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        const GeographicPoint point(s_points[i].latitude, s_points[i].longitude, 0.0, 0.0);
        const UtmUps expected = parseUtmUps(lines[i]);
        EXPECT_EQ(point.zone(), expected.zone);
        EXPECT_EQ(point.northHemisphere(), expected.north);
        EXPECT_NEAR(point.easting(), expected.easting, 2e-6);
        EXPECT_NEAR(point.northing(), expected.northing, 2e-6);
    }
}

// The texts are compared whole, so zone, hemisphere letter, spacing and digits must all agree with
// the tool at 1 m precision. A UTM coordinate is rounded to the metre, whereas an MGRS text names
// the square that holds the point.
TEST(GeographicReferenceTest, RepresentationsMatchGeoConvert) {
    const auto utm = referencetool::run({"GeoConvert", "-u", "-p", "0"}, latLongLines());
    const auto mgrs = referencetool::run({"GeoConvert", "-m", "-p", "0"}, latLongLines());
    for (std::size_t i = 0; i < s_points.size(); ++i) {
        const GeographicPoint point(s_points[i].latitude, s_points[i].longitude, 0.0, 0.0);
        EXPECT_EQ(point.getUTMUPSRepresentation(), utm[i]);
        EXPECT_EQ(point.getMGRSRepresentation(), mgrs[i]);
    }
}

// Goes the other way: the projected coordinates printed by the tool build the point. The result is
// compared as a ground distance rather than as angles, because longitude means nothing at the
// poles and jumps by 360 degrees at the antimeridian.
TEST(GeographicReferenceTest, UtmCoordinatesRoundTripThroughTheirZone) {
    const auto lines = referencetool::run({"GeoConvert", "-u", "-p", "6"}, latLongLines());
    for (std::size_t i = 0; i < s_points.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        const UtmUps utm = parseUtmUps(lines[i]);
        // Altitude and depth get different values, so a mix-up of the two arguments would show in
        // the checks below.
        const GeographicPoint point(utm.north, utm.zone, utm.easting, utm.northing, 12.0, 3.0);
        // The micrometre rounding of the tool's output, on the ground.
        EXPECT_LT(point.distance2d(
                      GeographicPoint(s_points[i].latitude, s_points[i].longitude, 0.0, 0.0)),
                  1e-5);
        EXPECT_EQ(point.altitude(), 12.0);
        EXPECT_EQ(point.depth(), 3.0);
    }
}

// Texts in every form the text constructor reads; UTM texts outside their
// standard zone keep the zone they name.
TEST(GeographicReferenceTest, TextsAreReadAsGeoConvertReadsThem) {
    // Degrees with minutes and seconds, signed decimals, colons, UTM, UPS and MGRS. A short MGRS
    // text stands for a whole square, and GeoConvert by default takes its centre: "38SMB4484" is a
    // 1 km square, read 500 m in from its south-west corner. Texts without a zone number lie in
    // the UPS area and come back with zone 0.
    const std::vector<std::string> texts{
        "48d51'23.76\"N 2d21'7.92\"E",
        "33.9S 18.4E",
        "-12.5 130.25",
        "48:30:15N 002:10:05W",
        "31n 448251 5411932",
        "30n 700000 5420000",
        "32s 300000 6000000",
        "n 2000000 1900000",
        "s 2100000 2000000",
        "31UDQ4825111932",
        "38SMB4484",
        "ZGC",
        "AKM",
        "60N 199999 2000000",
    };
    const auto decimal = referencetool::run({"GeoConvert", "-p", "9"}, texts);
    const auto utm = referencetool::run({"GeoConvert", "-u", "-p", "6"}, texts);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i]);
        const GeographicPoint point(texts[i], 5.0, 1.0);
        const std::vector<double> latLong = numbers(decimal[i]);
        // Stops the test before the indexing below when the tool's answer is not a latitude and a
        // longitude.
        ASSERT_EQ(latLong.size(), 2u);
        EXPECT_NEAR(point.latitude(), latLong[0], 1e-9);
        // 180 and -180 are the same meridian, yet their plain difference is 360. AngDiff reduces
        // the difference to half a turn either way, which gives 0 here.
        EXPECT_NEAR(GeographicLib::Math::AngDiff(point.longitude(), latLong[1]), 0.0, 1e-9);
        const UtmUps expected = parseUtmUps(utm[i]);
        EXPECT_EQ(point.zone(), expected.zone);
        EXPECT_EQ(point.northHemisphere(), expected.north);
        EXPECT_NEAR(point.easting(), expected.easting, 2e-6);
        EXPECT_NEAR(point.northing(), expected.northing, 2e-6);
        EXPECT_EQ(point.altitude(), 5.0);
        EXPECT_EQ(point.depth(), 1.0);
    }
}

// The distance test measures from first to second; the rotation test takes first as the centre and
// second as the point that turns around it.
struct Pair {
    LatLong first;
    LatLong second;
};

// Includes nearly antipodal points, a path over the pole, pole to pole, short steps across the
// antimeridian and two pairs that are one place. The rotation test has a list of angles matched to
// these by index, so a new pair needs a new angle there.
const std::vector<Pair> s_pairs{
    {{48.85, 2.35}, {48.8501, 2.3502}},  {{0.0, 0.0}, {0.0, 1.0}},
    {{0.0, 0.0}, {0.5, 179.7}},          {{-33.9, 18.4}, {51.5, -0.12}},
    {{89.9, 0.0}, {89.9, 180.0}},        {{90.0, 0.0}, {-90.0, 0.0}},
    {{0.0, 179.9999}, {0.0, -179.9999}}, {{-60.5, 179.5}, {-60.4, -179.6}},
    {{45.0, 3.0}, {45.0, 3.0}},          {{-89.99, 45.0}, {-89.99, -135.0}},
    {{10.0, -180.0}, {10.0, 180.0}},     {{35.68, 139.69}, {-43.5, 172.6}},
};

std::string pairLine(const Pair& pair) {
    return latLongLine(pair.first) + " " + latLongLine(pair.second);
}

TEST(GeographicReferenceTest, GeodesicDistancesMatchGeodSolve) {
    std::vector<std::string> lines;
    for (const Pair& pair : s_pairs) {
        lines.push_back(pairLine(pair));
    }
    const auto answers = referencetool::run({"GeodSolve", "-i", "-p", "9"}, lines);
    for (std::size_t i = 0; i < s_pairs.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        // The inverse mode (-i) prints the azimuth at each end and then the distance in metres, so
        // the distance is at index 2.
        const std::vector<double> azimuthsAndDistance = numbers(answers[i]);
        ASSERT_EQ(azimuthsAndDistance.size(), 3u);
        const Pair& pair = s_pairs[i];
        const GeographicPoint first(pair.first.latitude, pair.first.longitude, 100.0, 0.0);
        const GeographicPoint second(pair.second.latitude, pair.second.longitude, 30.0, 10.0);
        const double expected = azimuthsAndDistance[2];
        EXPECT_NEAR(first.distance2d(second), expected, 1e-6);
        EXPECT_NEAR(GeographicPoint::distance2d(pair.first.latitude, pair.first.longitude,
                                                pair.second.latitude, pair.second.longitude),
                    expected, 1e-6);
        // The vertical part is the difference of altitude minus depth: 100 - 0 against 30 - 10,
        // which is 80 m. For the pair of identical points the expected distance is therefore 80,
        // while distance2d() gives 0.
        EXPECT_NEAR(first.distance(second), std::hypot(expected, 80.0), 1e-6);
    }
}

// Works out the expected place in two runs: the inverse problem gives azimuth and distance from
// centre to point, then the direct problem follows the same distance along the azimuth plus the
// angle. Azimuths grow clockwise, so a positive angle turns clockwise. Angles beyond a full turn
// are included: 450 must act as 90, and -725 as -5.
TEST(GeographicReferenceTest, RotationFollowsTheGeodesicFromTheCentre) {
    const std::vector<double> angles{90.0, -45.0, 450.0,  200.0, -725.0, 179.5,
                                     10.0, 33.0,  -170.0, 5.0,   270.0,  1.0};
    ASSERT_EQ(angles.size(), s_pairs.size());
    std::vector<std::string> inverseLines;
    for (const Pair& pair : s_pairs) {
        inverseLines.push_back(pairLine(pair));
    }
    const auto inverse = referencetool::run({"GeodSolve", "-i", "-p", "9"}, inverseLines);
    std::vector<std::string> directLines;
    for (std::size_t i = 0; i < s_pairs.size(); ++i) {
        const std::vector<double> answer = numbers(inverse[i]);
        // For the second pair, due east along the equator, the azimuth is 90 and the angle -45, so
        // the direct line asks for azimuth 45 over an unchanged distance.
        directLines.push_back(latLongLine(s_pairs[i].first) + " " + field(answer[0] + angles[i]) +
                              " " + field(answer[2]));
    }
    const auto direct = referencetool::run({"GeodSolve", "-p", "9"}, directLines);
    for (std::size_t i = 0; i < s_pairs.size(); ++i) {
        SCOPED_TRACE(directLines[i]);
        const GeographicPoint centre(s_pairs[i].first.latitude, s_pairs[i].first.longitude, 0.0,
                                     0.0);
        GeographicPoint point(s_pairs[i].second.latitude, s_pairs[i].second.longitude, 7.0, 2.0);
        point.rotate(centre, angles[i]);
        const std::vector<double> expected = numbers(direct[i]);
        EXPECT_NEAR(point.latitude(), expected[0], 1e-9);
        // At a pole each longitude names the same place, so only the latitude is compared there.
        // Turning one pole around the other reaches this case.
        if (std::abs(expected[0]) < 90.0 - 1e-9) {
            EXPECT_NEAR(GeographicLib::Math::AngDiff(point.longitude(), expected[1]), 0.0, 1e-9);
        }
        EXPECT_EQ(point.altitude(), 7.0);
        EXPECT_EQ(point.depth(), 2.0);
    }
}

// The two lists are independent of each other: points feeds the test of getOffset(), offsets the
// test of update(). They may differ in length.
struct LocalFrameCase {
    LatLong centre;
    double centreAltitude;
    std::vector<std::array<double, 3>> points;  // latitude, longitude, altitude
    std::vector<std::array<double, 3>> offsets; // east, north, up
};

const std::vector<LocalFrameCase> s_frames{
    {{48.85, 2.35},
     35.0,
     {{48.8501, 2.3502, 40.0}, {48.0, 3.0, 0.0}, {48.85, 2.35, 35.0}},
     {{10.0, 0.0, 0.0}, {-250.0, 1200.0, -3.0}, {500000.0, 5000000.0, 0.0}}},
    {{-33.9, 18.4},
     10.0,
     {{-33.95, 18.45, 100.0}, {-34.0, 18.0, -20.0}},
     {{0.5, -0.25, 1.0}, {3000.0, 4000.0, 50.0}}},
    {{89.99, 0.0},
     0.0,
     {{89.99, 180.0, 0.0}, {90.0, 0.0, 5.0}},
     {{100.0, 100.0, 0.0}, {0.0, 2000.0, 0.0}}},
    {{0.0, 179.9999},
     0.0,
     {{0.0, -179.9999, 0.0}, {0.001, 179.9, 2.0}},
     {{30.0, 0.0, 0.0}, {-20.0, 5.0, 1.0}}},
};

// The option -l takes the next three arguments as the origin of a local east, north, up frame.
// They must stay together behind it; the reverse test appends its -r after them.
std::vector<std::string> cartConvertFrame(const LocalFrameCase& frame) {
    return {"CartConvert",
            "-p",
            "9",
            "-l",
            field(frame.centre.latitude),
            field(frame.centre.longitude),
            field(frame.centreAltitude)};
}

TEST(GeographicReferenceTest, OffsetsMatchCartConvert) {
    for (const LocalFrameCase& frame : s_frames) {
        std::vector<std::string> lines;
        for (const auto& [latitude, longitude, altitude] : frame.points) {
            lines.push_back(field(latitude) + " " + field(longitude) + " " + field(altitude));
        }
        const auto answers = referencetool::run(cartConvertFrame(frame), lines);
        // The tool knows nothing of depth, so the depths of 1.5 and 4.0 must leave the three axes
        // untouched and show up only in the fourth value, as point minus centre: 2.5.
        const GeographicPoint centre(frame.centre.latitude, frame.centre.longitude,
                                     frame.centreAltitude, 1.5);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(lines[i]);
            const auto& [latitude, longitude, altitude] = frame.points[i];
            const GeographicPoint point(latitude, longitude, altitude, 4.0);
            const std::array<double, 4> offset = point.getOffset(centre);
            const std::vector<double> expected = numbers(answers[i]);
            ASSERT_EQ(expected.size(), 3u);
            for (std::size_t axis = 0; axis < 3; ++axis) {
                EXPECT_NEAR(offset[axis], expected[axis], 1e-6) << axis;
            }
            EXPECT_EQ(offset[3], 2.5);
        }
    }
}

TEST(GeographicReferenceTest, OffsetUpdateMatchesCartConvertReverse) {
    for (const LocalFrameCase& frame : s_frames) {
        std::vector<std::string> lines;
        for (const auto& [east, north, up] : frame.offsets) {
            lines.push_back(field(east) + " " + field(north) + " " + field(up));
        }
        std::vector<std::string> argv = cartConvertFrame(frame);
        argv.push_back("-r");
        const auto answers = referencetool::run(argv, lines);
        const GeographicPoint reference(frame.centre.latitude, frame.centre.longitude,
                                        frame.centreAltitude, 1.5);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(lines[i]);
            const auto& [east, north, up] = frame.offsets[i];
            GeographicPoint point;
            // The offsets are straight lines in the tangent plane at the reference, so altitude is
            // not simply the reference altitude plus up. For 500 km east and 5000 km north the
            // ground curves away by well over 1000 km. Depth does add up: 1.5 + 0.25 = 1.75.
            point.update(reference, east, north, up, 0.25);
            const std::vector<double> expected = numbers(answers[i]);
            ASSERT_EQ(expected.size(), 3u);
            EXPECT_NEAR(point.latitude(), expected[0], 1e-9);
            EXPECT_NEAR(GeographicLib::Math::AngDiff(point.longitude(), expected[1]), 0.0, 1e-9);
            EXPECT_NEAR(point.altitude(), expected[2], 1e-6);
            EXPECT_EQ(point.depth(), 1.75);
        }
    }
}

} // namespace
