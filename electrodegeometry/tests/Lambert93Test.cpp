// Lambert-93 (EPSG:2154) against PROJ's cs2cs and GeographicLib's ConicProj,
// at points spread over metropolitan France and Corsica.
#include "ReferenceTool.h"
#include "electrodegeometry/GeographicPoint.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using referencetool::field;
using referencetool::numbers;

// In metres. cs2cs is asked for 6 decimals in the forward direction, so the rounding of its output
// takes up only a tiny part of this tolerance.
constexpr double s_millimetre = 0.001;
// A millimetre on the ground, in degrees of latitude.
constexpr double s_millimetre_in_degrees = 0.001 / 111000.0;

// Both in degrees, latitude first, in the same order as the GeographicPoint constructor and the
// input lines of the tools.
struct LatLong {
    double latitude;
    double longitude;
};

std::vector<LatLong> pointsAcrossFrance() {
    std::vector<LatLong> points{{46.5, 3.0},       {48.8566, 2.3522},  {43.2965, 5.3698},
                                {50.6292, 3.0573}, {48.3904, -4.4861}, {42.6977, 9.4508},
                                {41.3874, 9.1591}, {51.0890, 2.5450}};
    // A coarse grid added to the listed places. Its steps are sums of rounded doubles, so whether
    // the last row and column are reached depends on rounding; callers go by the size of the
    // vector and not by a fixed count.
    for (double latitude = 41.5; latitude <= 51.0; latitude += 1.9) {
        for (double longitude = -5.0; longitude <= 9.5; longitude += 2.9) {
            points.push_back({latitude, longitude});
        }
    }
    return points;
}

std::vector<std::string> latLongLines(const std::vector<LatLong>& points) {
    std::vector<std::string> lines;
    for (const LatLong& point : points) {
        lines.push_back(field(point.latitude) + " " + field(point.longitude));
    }
    return lines;
}

// EPSG:4326 has latitude as its first axis, which is why latLongLines() writes it first and why
// the inverse answers hold latitude at index 0. The inverse asks for 12 decimals because its
// results are degrees, not metres.
const std::vector<std::string> s_cs2cs_forward{"cs2cs", "-f", "%.6f", "EPSG:4326", "EPSG:2154"};
const std::vector<std::string> s_cs2cs_inverse{"cs2cs", "-f", "%.12f", "EPSG:2154", "EPSG:4326"};
// GRS80, the ellipsoid of RGF93, given as a and 1/f.
const std::vector<std::string> s_conic{
    "ConicProj", "-p", "6", "-c", "44", "49", "-l", "3", "-e", "6378137", "1/298.257222101"};

// At latitude 46.5 and longitude 3 the projection itself contributes nothing, leaving just the
// offsets 700000 and 6600000. This checks both directions without an external tool.
TEST(Lambert93Test, GridOriginIsTheFalseEastingAndNorthing) {
    const GeographicPoint origin(46.5, 3.0, 0.0, 0.0);
    EXPECT_NEAR(origin.lambert93X(), 700000.0, 1e-6);
    EXPECT_NEAR(origin.lambert93Y(), 6600000.0, 1e-6);
    const GeographicPoint back = GeographicPoint::fromLambert93(700000.0, 6600000.0, 0.0, 0.0);
    EXPECT_NEAR(back.latitude(), 46.5, 1e-12);
    EXPECT_NEAR(back.longitude(), 3.0, 1e-12);
}

TEST(Lambert93Test, ForwardMatchesCs2cs) {
    const std::vector<LatLong> points = pointsAcrossFrance();
    // run() throws unless it gets one answer per input line, so answers[i] belongs to points[i].
    const auto answers = referencetool::run(s_cs2cs_forward, latLongLines(points));
    for (std::size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(answers[i]);
        const GeographicPoint point(points[i].latitude, points[i].longitude, 0.0, 0.0);
        const std::vector<double> expected = numbers(answers[i]);
        const auto [x, y] = point.lambert93();
        EXPECT_NEAR(x, expected[0], s_millimetre);
        EXPECT_NEAR(y, expected[1], s_millimetre);
        // Exact equality is intended: the single accessors must give the same doubles as the pair,
        // with no separate rounding.
        EXPECT_EQ(point.lambert93X(), x);
        EXPECT_EQ(point.lambert93Y(), y);
    }
}

TEST(Lambert93Test, ForwardMatchesConicProjFromTheOriginLatitude) {
    std::vector<LatLong> points{{46.5, 3.0}};
    const std::vector<LatLong> france = pointsAcrossFrance();
    // The grid origin stays at index 0, where its conic northing is read as the reference for all
    // the others.
    points.insert(points.end(), france.begin(), france.end());
    const auto answers = referencetool::run(s_conic, latLongLines(points));
    // The conic's own northings count from its latitude of minimum scale.
    const double originNorthing = numbers(answers[0])[1];
    for (std::size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(answers[i]);
        const std::vector<double> conic = numbers(answers[i]);
        const GeographicPoint point(points[i].latitude, points[i].longitude, 0.0, 0.0);
        EXPECT_NEAR(point.lambert93X(), conic[0] + 700000.0, s_millimetre);
        // ConicProj knows nothing of the false origin, so the northing is shifted by hand. For the
        // origin itself the two conic terms cancel and 6600000 remains. The easting needs only the
        // 700000, as both share the central meridian of 3 degrees.
        EXPECT_NEAR(point.lambert93Y(), conic[1] - originNorthing + 6600000.0, s_millimetre);
    }
}

TEST(Lambert93Test, InverseMatchesCs2cs) {
    std::vector<std::string> lines;
    std::vector<std::pair<double, double>> grid;
    // Seven eastings by seven northings: 100000 + 6 * 190000 is exactly 1240000, and 6050000 + 6 *
    // 178333 is 7119998, just inside the limit. Whole numbers of this size are exact in a double,
    // so the count of 49 doesn't depend on rounding.
    for (double x = 100000.0; x <= 1240000.0; x += 190000.0) {
        for (double y = 6050000.0; y <= 7120000.0; y += 178333.0) {
            grid.emplace_back(x, y);
            lines.push_back(field(x) + " " + field(y));
        }
    }
    const auto answers = referencetool::run(s_cs2cs_inverse, lines);
    for (std::size_t i = 0; i < grid.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        const std::vector<double> expected = numbers(answers[i]);
        const GeographicPoint point =
            GeographicPoint::fromLambert93(grid[i].first, grid[i].second, 250.0, 2.0);
        EXPECT_NEAR(point.latitude(), expected[0], s_millimetre_in_degrees);
        // A degree of longitude is shorter than one of latitude, by about a third at 48 degrees
        // north, so the same millimetre spans more degrees. Twice the tolerance covers this over
        // the whole grid.
        EXPECT_NEAR(point.longitude(), expected[1], 2.0 * s_millimetre_in_degrees);
        // Altitude and depth take no part in the projection and must come back exactly as given.
        EXPECT_EQ(point.altitude(), 250.0);
        EXPECT_EQ(point.depth(), 2.0);
        EXPECT_NEAR(point.lambert93X(), grid[i].first, 1e-6);
        EXPECT_NEAR(point.lambert93Y(), grid[i].second, 1e-6);
    }
}

TEST(Lambert93Test, InverseMatchesConicProj) {
    const std::vector<LatLong> points = pointsAcrossFrance();
    std::vector<std::string> origin{field(46.5) + " " + field(3.0)};
    const double originNorthing = numbers(referencetool::run(s_conic, origin)[0])[1];
    std::vector<std::string> lines;
    std::vector<std::pair<double, double>> lambert;
    for (const LatLong& latLong : points) {
        const GeographicPoint point(latLong.latitude, latLong.longitude, 0.0, 0.0);
        lambert.push_back(point.lambert93());
        // The reverse of the shift in the forward test: the false origin is taken off and the
        // conic's own northing of the origin is put back, so that the tool receives coordinates in
        // its own frame.
        lines.push_back(field(point.lambert93X() - 700000.0) + " " +
                        field(point.lambert93Y() - 6600000.0 + originNorthing));
    }
    std::vector<std::string> inverse = s_conic;
    // With -r ConicProj takes easting and northing and answers with latitude and longitude.
    inverse.push_back("-r");
    const auto answers = referencetool::run(inverse, lines);
    for (std::size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        const std::vector<double> expected = numbers(answers[i]);
        const GeographicPoint point =
            GeographicPoint::fromLambert93(lambert[i].first, lambert[i].second, 0.0, 0.0);
        // 1e-10 degrees is about a hundredth of a millimetre on the ground. The same bound is
        // applied against the starting points, which closes the round trip.
        EXPECT_NEAR(point.latitude(), expected[0], 1e-10);
        EXPECT_NEAR(point.longitude(), expected[1], 1e-10);
        EXPECT_NEAR(point.latitude(), points[i].latitude, 1e-10);
        EXPECT_NEAR(point.longitude(), points[i].longitude, 1e-10);
    }
}

} // namespace
