/*
 * Tests GeographicPoint: its constructors and updates, UTM conversion, equality and order,
 * distance and nearness, offsets, rotation and placemark output, along with
 * sexagesimalToDecimalAngle and isLegalUtm. Two helpers call GeographicLib directly to place
 * points at a known azimuth and distance and to read an azimuth back, so expected values do not
 * come from the class under test. The last test runs the legal UTM ranges against GeographicLib's
 * own checks. The tests share no changing state and can run in any order.
 */
#include "electrodegeometry/GeographicPoint.h"

#include "electrodegeometry/UtmLimits.h"

#include <GeographicLib/Constants.hpp>
#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/UTMUPS.hpp>
#include <boost/property_tree/ptree.hpp>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

constexpr double s_nan = std::numeric_limits<double>::quiet_NaN();

// The point `distance` metres from (latitude, longitude) along `azimuth`.
GeographicPoint pointAt(double latitude, double longitude, double azimuth, double distance,
                        double altitude = 0.0) {
    double lat2 = 0.0;
    double lon2 = 0.0;
    // The distance runs along the WGS84 ellipsoid. The point returned has the caller's altitude
    // and a depth of 0.
    GeographicLib::Geodesic::WGS84().Direct(latitude, longitude, azimuth, distance, lat2, lon2);
    return GeographicPoint(lat2, lon2, altitude, 0.0);
}

double azimuthFrom(const GeographicPoint& centre, const GeographicPoint& point) {
    double azi1 = 0.0;
    double azi2 = 0.0;
    GeographicLib::Geodesic::WGS84().Inverse(centre.latitude(), centre.longitude(),
                                             point.latitude(), point.longitude(), azi1, azi2);
    // Degrees clockwise from north at the centre, negative towards the west. The azimuth at the
    // far point, azi2, is not needed.
    return azi1;
}

TEST(GeographicPointTest, DefaultPointIsZeroInZone31North) {
    const GeographicPoint point;
    EXPECT_EQ(point.latitude(), 0.0);
    EXPECT_EQ(point.longitude(), 0.0);
    EXPECT_EQ(point.altitude(), 0.0);
    EXPECT_EQ(point.depth(), 0.0);
    // Longitude 0 is the western edge of zone 31, and a latitude of 0 counts as north.
    EXPECT_EQ(point.zone(), 31);
    EXPECT_TRUE(point.northHemisphere());
}

TEST(GeographicPointTest, LongitudesAreFoldedOnce) {
    // Only one turn of 360 is taken off or added, so 600 is stored as 240 and not as -120. 180
    // becomes -180 while -180 stays, which gives the antimeridian a single stored form.
    const std::vector<std::pair<double, double>> cases{
        {190.0, -170.0}, {-180.0, -180.0}, {180.0, -180.0}, {600.0, 240.0},
        {-190.0, 170.0}, {179.5, 179.5},   {-600.0, -240.0}};
    for (const auto& [given, stored] : cases) {
        const GeographicPoint point(10.0, given, 0.0, 0.0);
        EXPECT_EQ(point.longitude(), stored) << given;
        const GeographicPoint canonical(10.0, stored, 0.0, 0.0);
        // UTM values must not depend on which form of the longitude was given.
        EXPECT_EQ(point.zone(), canonical.zone()) << given;
        EXPECT_NEAR(point.easting(), canonical.easting(), 1e-6) << given;
    }
}

TEST(GeographicPointTest, PairFormIsLatitudeThenLongitude) {
    const GeographicPoint point(std::pair<double, double>{45.5, 3.25});
    EXPECT_EQ(point.latitude(), 45.5);
    EXPECT_EQ(point.longitude(), 3.25);
    EXPECT_EQ(point.altitude(), 0.0);
}

TEST(GeographicPointTest, UtmPointKeepsTheZoneItWasGivenIn) {
    int zone = 0;
    bool north = false;
    double x = 0.0;
    double y = 0.0;
    double gamma = 0.0;
    double k = 0.0;
    // Longitude 2.35 belongs to zone 31, but the coordinates are asked for in zone 30. The point
    // built from them has to keep 30 and still give back the same latitude and longitude.
    GeographicLib::UTMUPS::Forward(48.85, 2.35, zone, north, x, y, gamma, k, 30);
    const GeographicPoint point(true, 30, x, y, 35.0, 0.5);
    EXPECT_EQ(point.zone(), 30);
    EXPECT_NEAR(point.latitude(), 48.85, 1e-12);
    EXPECT_NEAR(point.longitude(), 2.35, 1e-12);
    // Built from latitude and longitude, the same place gets its standard zone.
    EXPECT_EQ(GeographicPoint(48.85, 2.35, 0.0, 0.0).zone(), 31);

    // std::to_string rounds to six decimals of a metre, so the text form cannot match as closely
    // as the numeric one above.
    const GeographicPoint text("30n " + std::to_string(x) + " " + std::to_string(y), 0.0, 0.0);
    EXPECT_EQ(text.zone(), 30);
    EXPECT_NEAR(text.latitude(), 48.85, 1e-7);
}

TEST(GeographicPointTest, BadInputThrowsGeographicErr) {
    EXPECT_THROW(GeographicPoint(95.0, 0.0, 0.0, 0.0), GeographicLib::GeographicErr);
    // An easting of 2000000 is past the widest legal limit of 1000000.
    EXPECT_THROW(GeographicPoint(true, 31, 2000000.0, 5000000.0, 0.0, 0.0),
                 GeographicLib::GeographicErr);
    EXPECT_THROW(GeographicPoint(true, 61, 500000.0, 5000000.0, 0.0, 0.0),
                 GeographicLib::GeographicErr);
    EXPECT_THROW(GeographicPoint("not a place", 0.0, 0.0), GeographicLib::GeographicErr);
    GeographicPoint point(10.0, 10.0, 1.0, 2.0);
    EXPECT_THROW(point.update(-91.0, 0.0, 0.0, 0.0), GeographicLib::GeographicErr);
}

TEST(GeographicPointTest, EqualityIsWithinTheDoubleEpsilon) {
    const GeographicPoint point(48.85, 2.35, 35.0, 1.0);
    const GeographicPoint copy = point;
    EXPECT_TRUE(point == copy);
    EXPECT_FALSE(point < copy);
    EXPECT_FALSE(copy < point);

    // One millimetre is about 1.4e-8 degrees of longitude here, far more than the double epsilon
    // of about 2.2e-16.
    const GeographicPoint millimetreAway = pointAt(48.85, 2.35, 90.0, 0.001, 35.0);
    EXPECT_FALSE(point ==
                 GeographicPoint(millimetreAway.latitude(), millimetreAway.longitude(), 35.0, 1.0));
    // Depth takes part in equality too.
    EXPECT_FALSE(point == GeographicPoint(48.85, 2.35, 35.0, 1.001));

    const GeographicPoint east = pointAt(48.85, 2.35, 90.0, 5.0);
    const GeographicPoint north = pointAt(48.85, 2.35, 0.0, 5.0);
    EXPECT_TRUE(point < east);
    EXPECT_FALSE(east < point);
    // With equal eastings the smaller northing comes first.
    EXPECT_TRUE(GeographicPoint(true, 31, 450000.0, 5000000.0, 0.0, 0.0) <
                GeographicPoint(true, 31, 450000.0, 5000001.0, 0.0, 0.0));
    EXPECT_FALSE(north < GeographicPoint(north.latitude(), north.longitude(), 0.0, 0.0));
}

TEST(GeographicPointTest, NearnessIsStrictAndUsesAltitudeMinusDepth) {
    const GeographicPoint centre(48.85, 2.35, 10.0, 0.0);
    const GeographicPoint oneMetre = pointAt(48.85, 2.35, 30.0, 1.0, 10.0);
    const GeographicPoint closer = pointAt(48.85, 2.35, 30.0, 0.999, 10.0);
    double distance = -1.0;
    EXPECT_TRUE(centre.isNear(oneMetre, 2.0, distance));
    EXPECT_NEAR(distance, 1.0, 1e-9);
    // The computed distance is reused as the tolerance to hit the edge exactly: equal is not near,
    // but the next double above it is.
    const double exact = distance;
    EXPECT_FALSE(centre.isNear(oneMetre, exact));
    EXPECT_FALSE(centre.isNear2D(oneMetre, exact));
    EXPECT_TRUE(centre.isNear(oneMetre, std::nextafter(exact, 2.0)));
    EXPECT_TRUE(centre.isNear(closer, 1.0, distance));
    EXPECT_NEAR(distance, 0.999, 1e-9);
    EXPECT_TRUE(centre.isNear2D(closer, 1.0));

    // 2.5 m above: rejected by the vertical bound before any distance.
    const GeographicPoint above(48.85, 2.35, 12.5, 0.0);
    distance = -1.0;
    EXPECT_FALSE(centre.isNear(above, 1.0, distance));
    EXPECT_EQ(distance, -1.0);
    EXPECT_TRUE(centre.isNear2D(above, 1.0));
    // The same point seen through its depth.
    EXPECT_TRUE(centre.isNear(GeographicPoint(48.85, 2.35, 12.5, 2.0), 1.0));
    // The heights are 12.5 - 2.0 = 10.5 and 10.0 + 0.4 = 10.4, only 0.1 m apart. Without the
    // depths, in the next check, they are 2.5 m apart and too far.
    EXPECT_TRUE(GeographicPoint::isNear(48.85, 2.35, 12.5, 2.0, 48.85, 2.35, 10.0, -0.4, 1.0));
    EXPECT_FALSE(GeographicPoint::isNear(48.85, 2.35, 12.5, 0.0, 48.85, 2.35, 10.0, 0.0, 1.0));
}

TEST(GeographicPointTest, FarPointsAreRejectedWithoutDistance) {
    double distance = -1.0;
    // 0.01 degrees is about 1.1 km of latitude and, at this latitude, about 730 m of longitude.
    // The distance must keep the -1 it was given, so callers may read it only when the pair was
    // not rejected early.
    EXPECT_FALSE(GeographicPoint::isNear2D(48.85, 2.35, 48.86, 2.35, 10.0, distance));
    EXPECT_EQ(distance, -1.0);
    EXPECT_FALSE(GeographicPoint::isNear2D(48.85, 2.35, 48.85, 2.36, 10.0, distance));
    EXPECT_EQ(distance, -1.0);
}

// Whatever bounds reject early, no pair closer than the tolerance may be
// lost: across the antimeridian, near the poles and at every azimuth.
TEST(GeographicPointTest, NearPairsAreFoundEverywhere) {
    // At 89.9999 the pole is about 11 m away and at -89.99999 about 1.1 m, so a step of 0.99 m can
    // span many degrees of longitude. A bound with a fixed width in degrees would lose such pairs.
    for (const double latitude : {0.0, 45.0, -60.0, 80.0, -85.0, 89.0, 89.9999, -89.99999}) {
        for (const double longitude : {0.0, 179.99999, -179.99999, 180.0}) {
            for (const double azimuth : {0.0, 45.0, 90.0, 135.0, -90.0, 180.0}) {
                const GeographicPoint centre(latitude, longitude, 0.0, 0.0);
                const GeographicPoint near = pointAt(latitude, longitude, azimuth, 0.99);
                // Names the combination in a failure message, as 8 * 4 * 6 = 192 of them run
                // through the same checks.
                SCOPED_TRACE(testing::Message() << latitude << " " << longitude << " " << azimuth);
                double distance = -1.0;
                EXPECT_TRUE(centre.isNear2D(near, 1.0, distance));
                EXPECT_NEAR(distance, 0.99, 1e-6);
                EXPECT_TRUE(centre.isNear(near, 1.0));
                // A pair just past the tolerance must fail, or bounds that let everything through
                // would pass this test.
                EXPECT_FALSE(centre.isNear2D(pointAt(latitude, longitude, azimuth, 1.01), 1.0));
            }
        }
    }
}

TEST(GeographicPointTest, AntimeridianNeighboursAreNear) {
    // The stored longitudes differ by 359.9999, but the gap on the ground is 0.0001 degrees, or
    // 11.132 m at the equator.
    const GeographicPoint west(0.0, 179.99995, 0.0, 0.0);
    const GeographicPoint east(0.0, -179.99995, 0.0, 0.0);
    double distance = 0.0;
    EXPECT_TRUE(west.isNear2D(east, 20.0, distance));
    EXPECT_NEAR(distance, 11.132, 0.001);
    EXPECT_FALSE(west.isNear2D(east, 10.0));
}

TEST(GeographicPointTest, NanLatitudeNeverThrows) {
    const GeographicPoint lost(s_nan, 2.0, 0.0, 0.0);
    const GeographicPoint point(48.0, 2.0, 0.0, 0.0);
    // An infinite distance keeps a lost point from being near anything, even with the tolerance of
    // 1e9 used below.
    EXPECT_EQ(lost.distance2d(point), std::numeric_limits<double>::infinity());
    EXPECT_EQ(point.distance(lost), std::numeric_limits<double>::infinity());
    EXPECT_FALSE(point.isNear(lost, 1e9));
    EXPECT_FALSE(lost.isNear2D(point, 1e9));
    for (const double value : lost.getOffset(point)) {
        EXPECT_TRUE(std::isnan(value));
    }
    for (const double value : point.getOffset(lost)) {
        EXPECT_TRUE(std::isnan(value));
    }
    GeographicPoint turned = lost;
    // Turning a lost point must neither throw nor change its longitude.
    turned.rotate(point, 90.0);
    EXPECT_TRUE(std::isnan(turned.latitude()));
    EXPECT_EQ(turned.longitude(), 2.0);
}

TEST(GeographicPointTest, ReferencePlusOffsets) {
    const GeographicPoint reference(48.85, 2.35, 35.0, 1.5);

    // 500000 and 5000000 are a legal UTM pair, so this constructor takes them as absolute
    // coordinates in the reference's zone. The depth is absolute as well: 0.25, not 1.75.
    const GeographicPoint utm(reference, 500000.0, 5000000.0, 12.0, 0.25);
    EXPECT_EQ(utm.zone(), reference.zone());
    EXPECT_TRUE(utm.northHemisphere());
    EXPECT_NEAR(utm.easting(), 500000.0, 1e-6);
    EXPECT_NEAR(utm.northing(), 5000000.0, 1e-6);
    EXPECT_EQ(utm.altitude(), 12.0);
    EXPECT_EQ(utm.depth(), 0.25);

    // 10 and 0 are no UTM pair, so they are offsets from the reference, and the depths add up: 1.5
    // + 0.25 = 1.75.
    const GeographicPoint east(reference, 10.0, 0.0, 0.0, 0.25);
    const std::array<double, 4> offset = east.getOffset(reference);
    EXPECT_NEAR(offset[0], 10.0, 1e-9);
    EXPECT_NEAR(offset[1], 0.0, 1e-9);
    EXPECT_NEAR(offset[2], 0.0, 1e-9);
    EXPECT_EQ(east.depth(), 1.75);
    // 10 m in the tangent plane 35 m above the ellipsoid.
    EXPECT_NEAR(east.distance2d(reference), 10.0 * (1.0 - 35.0 / 6.37e6), 1e-6);

    GeographicPoint moved;
    // Unlike the constructor, update takes this same pair as offsets. Read as UTM, the point would
    // lie near latitude 45, only a few hundred kilometres from the reference, and the distance
    // check below would fail.
    moved.update(reference, 500000.0, 5000000.0, 0.0, 0.0);
    const std::array<double, 4> far = moved.getOffset(reference);
    EXPECT_NEAR(far[0], 500000.0, 1e-6);
    EXPECT_NEAR(far[1], 5000000.0, 1e-6);
    EXPECT_GT(moved.distance2d(reference), 4000000.0);

    // Only legal UTM pairs within the MGRS limits of the reference's
    // hemisphere are taken as UTM; a southern reference reads 5000000 as an
    // offset from 100 km on.
    const GeographicPoint south(-33.9, 18.4, 0.0, 0.0);
    EXPECT_NEAR(GeographicPoint(south, 500000.0, 5000000.0, 0.0, 0.0).northing(), 5000000.0, 1e-6);
    // An easting of 50000 is legal without the MGRS limits but not with them, so the pair counts
    // as offsets.
    EXPECT_NEAR(GeographicPoint(south, 50000.0, 5000000.0, 0.0, 0.0).getOffset(south)[0], 50000.0,
                1e-6);
}

TEST(GeographicPointTest, UpdateThroughItselfUsesTheOldPosition) {
    GeographicPoint point(48.85, 2.35, 35.0, 1.0);
    const GeographicPoint before = point;
    // The point is both reference and target, so its old position has to be read in full before
    // anything is overwritten. The depth becomes 1 + 1 = 2.
    point.update(point, 10.0, 0.0, 0.0, 1.0);
    EXPECT_NEAR(point.getOffset(before)[0], 10.0, 1e-9);
    EXPECT_EQ(point.depth(), 2.0);
}

TEST(GeographicPointTest, OffsetOfAPointFromItselfIsZero) {
    const GeographicPoint point(-12.0, 130.0, 55.0, 3.0);
    // Altitude and depth are not zero here, so either would show if it were not subtracted.
    for (const double value : point.getOffset(point)) {
        EXPECT_NEAR(value, 0.0, 1e-9);
    }
}

TEST(GeographicPointTest, RotationTurnsClockwiseAroundTheCentre) {
    const GeographicPoint centre(45.0, 3.0, 0.0, 0.0);
    const GeographicPoint north = pointAt(45.0, 3.0, 0.0, 1000.0);
    // 450 and -270 are the same turn as 90 modulo 360, so each must take the northern point due
    // east at an unchanged distance.
    for (const double angle : {90.0, 450.0, -270.0}) {
        GeographicPoint turned = north;
        turned.rotate(centre, angle);
        EXPECT_NEAR(azimuthFrom(centre, turned), 90.0, 1e-9) << angle;
        EXPECT_NEAR(turned.distance2d(centre), 1000.0, 1e-6) << angle;
    }
    GeographicPoint south = north;
    south.rotate(centre, 180.0);
    // Due south can come out as 180 or -180, hence the absolute value.
    EXPECT_NEAR(std::abs(azimuthFrom(centre, south)), 180.0, 1e-9);

    GeographicPoint itself = centre;
    // A centre has no direction to itself, yet turning it by any angle must leave it in place.
    itself.rotate(centre, 73.0);
    EXPECT_NEAR(itself.latitude(), 45.0, 1e-12);
    EXPECT_NEAR(itself.longitude(), 3.0, 1e-12);
}

TEST(GeographicPointTest, DegreesAndMinutes) {
    // The number holds degrees times 100 plus minutes: 4830 is 48 + 30 / 60 = 48.5. The sign
    // covers both parts, so -230 is -(2 + 30 / 60) = -2.5.
    EXPECT_DOUBLE_EQ(sexagesimalToDecimalAngle(4830.0), 48.5);
    EXPECT_DOUBLE_EQ(sexagesimalToDecimalAngle(-230.0), -2.5);
    EXPECT_DOUBLE_EQ(sexagesimalToDecimalAngle(4851.0), 48.85);
    const double zero = sexagesimalToDecimalAngle(0.0);
    EXPECT_EQ(zero, 0.0);
    // Zero comes back as negative zero, which == cannot tell from 0.0.
    EXPECT_TRUE(std::signbit(zero));

    // The longitude is -(2 + 21 / 60) = -2.35, while altitude and depth are taken as plain metres.
    const GeographicPoint point = GeographicPoint::fromSexagesimal(4851.0, -221.0, 30.0, 1.0);
    EXPECT_NEAR(point.latitude(), 48.85, 1e-12);
    EXPECT_NEAR(point.longitude(), -2.35, 1e-12);
    EXPECT_EQ(point.altitude(), 30.0);
    EXPECT_EQ(point.depth(), 1.0);
}

TEST(GeographicPointTest, PlacemarkCarriesTwelveDecimalsAndAltitudeMinusDepth) {
    boost::property_tree::ptree tree;
    GeographicPoint(48.85, 2.35, 35.0, 0.0).getPlacemark(tree, "first", "#GpsStyle", true);
    GeographicPoint(10.0, -20.0, 100.0, 2.0).getPlacemark(tree, "second", "#TensionStyle", false);
    ASSERT_EQ(tree.size(), 2u);
    auto placemark = tree.begin();
    EXPECT_EQ(placemark->first, "Placemark");
    std::vector<std::string> order;
    for (const auto& [key, child] : placemark->second) {
        order.push_back(key);
    }
    // A property tree keeps insertion order, so this fixes the order in which the elements are
    // written.
    EXPECT_EQ(order, (std::vector<std::string>{"name", "visibility", "styleUrl", "Point"}));
    EXPECT_EQ(placemark->second.get<std::string>("name"), "first");
    EXPECT_EQ(placemark->second.get<std::string>("visibility"), "1");
    EXPECT_EQ(placemark->second.get<std::string>("styleUrl"), "#GpsStyle");
    // Longitude comes before latitude here, the reverse of the constructor's order.
    EXPECT_EQ(placemark->second.get<std::string>("Point.coordinates"),
              "2.350000000000,48.850000000000,35.000000000000");
    ++placemark;
    EXPECT_EQ(placemark->second.get<std::string>("visibility"), "0");
    // The third number is altitude minus depth, 100 - 2 = 98.
    EXPECT_EQ(placemark->second.get<std::string>("Point.coordinates"),
              "-20.000000000000,10.000000000000,98.000000000000");
}

// The legal UTM ranges agree with GeographicLib's own checks on either side
// of every limit, with and without the MGRS limits.
TEST(GeographicPointTest, UtmLimitsAgreeWithGeographicLib) {
    const auto acceptedByGeographicLib = [](bool north, double x, double y, bool mgrsLimits) {
        double lat = 0.0;
        double lon = 0.0;
        double gamma = 0.0;
        double k = 0.0;
        try {
            // Reverse throws for coordinates it refuses, so returning at all counts as acceptance.
            // The converted values are not used.
            GeographicLib::UTMUPS::Reverse(31, north, x, y, lat, lon, gamma, k, mgrsLimits);
            return true;
        } catch (const GeographicLib::GeographicErr&) {
            return false;
        }
    };
    std::vector<double> eastings{500000.0};
    std::vector<double> northings{5000000.0};
    // Each limit is tried exactly and half a metre to either side, which shows a shifted bound as
    // well as a strict comparison in place of an inclusive one. 0 and 1000000 are the limits once
    // widened by 100 km.
    for (const double limit : {0.0, 100000.0, 900000.0, 1000000.0}) {
        eastings.insert(eastings.end(), {limit - 0.5, limit, limit + 0.5});
    }
    // The northern limits are -9000000 and 9500000 and the southern ones 1000000 and 19500000,
    // each listed with its value widened by 100000.
    for (const double limit : {-9100000.0, -9000000.0, 900000.0, 1000000.0, 9500000.0, 9600000.0,
                               19500000.0, 19600000.0}) {
        northings.insert(northings.end(), {limit - 0.5, limit, limit + 0.5});
    }
    for (const bool north : {true, false}) {
        for (const bool mgrs : {true, false}) {
            for (const double x : eastings) {
                for (const double y : northings) {
                    EXPECT_EQ(isLegalUtm(north, x, y, mgrs),
                              acceptedByGeographicLib(north, x, y, mgrs))
                        << north << " " << mgrs << " " << x << " " << y;
                }
            }
        }
        for (const double x : eastings) {
            for (const double y : northings) {
                // isValidUTM is expected to use the wider ranges, without the MGRS limits.
                EXPECT_EQ(GeographicPoint::isValidUTM(north, x, y),
                          acceptedByGeographicLib(north, x, y, false));
                // With no hemisphere given, a pair must be legal in both, which leaves northings
                // from 900000 to 9600000.
                EXPECT_EQ(GeographicPoint::isValidUTM(x, y),
                          acceptedByGeographicLib(true, x, y, false) &&
                              acceptedByGeographicLib(false, x, y, false));
            }
        }
    }
}

} // namespace
