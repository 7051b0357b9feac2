/*
 * Tests how GeoSpec and Electrode turn four raw values into a location under each coordinate type,
 * when an electrode counts as being at infinity, and how electrodes compare. The static
 * computeLocationFromRaw is checked directly, and electrodes are also built and updated to check
 * what they store. Positions are measured against one constant origin shared by the tests.
 * SavingElectrode counts calls of save, which shows whether an update got as far as storing its
 * result.
 */
#include "electrodegeometry/Electrode.h"

#include "electrodegeometry/GeoSpec.h"

#include <GeographicLib/Constants.hpp>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using CoordType = GeoSpec::CoordType;

// Latitude, longitude, altitude and depth. The depth is not zero, so a test can tell whether it
// was added to the raw depth.
const GeographicPoint s_origin(48.85, 2.35, 35.0, 0.5);

GeoSpec geoSpec(CoordType type) {
    return GeoSpec(type, true);
}

// Lets a test pick types by number, such as the 5 and 255 of the metric test.
CoordType coordType(unsigned value) {
    return static_cast<CoordType>(value);
}

TEST(GeoSpecTest, ConstructorsSetEveryField) {
    const GeoSpec simple(CoordType::Utm, false);
    EXPECT_FALSE(simple.get_unused_node());
    EXPECT_EQ(simple.get_geo_type(), CoordType::Utm);
    EXPECT_FALSE(simple.get_north_hemisphere());
    EXPECT_EQ(simple.get_utm_zone(), 0u);
    EXPECT_EQ(simple.get_elec_index(), 0u);

    GeoSpec full(true, 77, CoordType::LatLong, true, 31);
    EXPECT_TRUE(full.get_unused_node());
    EXPECT_EQ(full.get_elec_index(), 77u);
    EXPECT_EQ(full.get_geo_type(), CoordType::LatLong);
    EXPECT_TRUE(full.get_north_hemisphere());
    EXPECT_EQ(full.get_utm_zone(), 31u);
    full.setGeoType(CoordType::Remote);
    // Larger than 2147483647, so the value fits an unsigned 32-bit index but not a signed one.
    full.setElecIndex(4000000000u);
    EXPECT_EQ(full.get_geo_type(), CoordType::Remote);
    EXPECT_EQ(full.get_elec_index(), 4000000000u);
    EXPECT_EQ(static_cast<unsigned>(CoordType::LatLong), 4u);
}

struct RemoteCase {
    std::array<double, 4> raw;
    bool atInfinity;
};

TEST(ElectrodeTest, RawValuesAboveTheLimitMarkRemoteElectrodes) {
    // The limit is strict: 9000000.0 is still finite and 9000000.5 is not. Any one of the four
    // values can cross it alone. Only the positive side counts, as -1e7 stays finite, and NaN does
    // not count as above the limit.
    const std::vector<RemoteCase> cases{
        {{9000000.0, 0.0, 0.0, 0.0}, false}, {{9000000.5, 0.0, 0.0, 0.0}, true},
        {{0.0, 9.5e6, 0.0, 0.0}, true},      {{0.0, 0.0, 1e7, 0.0}, true},
        {{0.0, 0.0, 0.0, 1e7}, true},        {{-1e7, 0.0, 0.0, 0.0}, false},
        {{NAN, 0.0, 0.0, 0.0}, false},
    };
    for (const CoordType type :
         {CoordType::Undefined, CoordType::Metric, CoordType::Utm, CoordType::LatLong}) {
        for (const RemoteCase& entry : cases) {
            if (!entry.atInfinity && type != CoordType::Metric) {
                continue; // finite values of these types are checked elsewhere
            }
            const auto [location, atInfinity] =
                Electrode::computeLocationFromRaw(geoSpec(type), entry.raw, s_origin);
            EXPECT_EQ(atInfinity, entry.atInfinity) << entry.raw[0] << " " << entry.raw[3];
            if (entry.atInfinity) {
                // A remote electrode is expected at latitude, longitude and depth zero, so neither
                // the raw values nor the origin show through.
                EXPECT_EQ(location.latitude(), 0.0);
                EXPECT_EQ(location.longitude(), 0.0);
                EXPECT_EQ(location.depth(), 0.0);
            }
        }
    }
}

TEST(ElectrodeTest, MetricCoordinatesAreOffsetsFromTheOrigin) {
    const std::array<double, 4> raw{10.0, -4.0, 2.0, 1.25};
    // Each of these types is expected to read the raw values as offsets. LatLong, whose value is
    // 4, is left out because it reads them as degrees.
    for (const unsigned type : {0u, 1u, 3u, 5u, 255u}) {
        const auto [location, atInfinity] =
            Electrode::computeLocationFromRaw(geoSpec(coordType(type)), raw, s_origin);
        const std::array<double, 4> offset = location.getOffset(s_origin);
        EXPECT_NEAR(offset[0], 10.0, 1e-9) << type;
        EXPECT_NEAR(offset[1], -4.0, 1e-9) << type;
        EXPECT_NEAR(offset[2], 2.0, 1e-7) << type;
        // The origin's depth of 0.5 plus the raw 1.25.
        EXPECT_EQ(location.depth(), 1.75) << type;
        // Type 3 is reported at infinity although its location is still worked out from the
        // offsets.
        EXPECT_EQ(atInfinity, type == 3u) << type;
    }
}

TEST(ElectrodeTest, MetricPairsInsideTheUtmRangeAreReadAsUtm) {
    // The type is Metric, yet 500000 and 4000000 form a legal UTM pair and are read as absolute
    // coordinates in the origin's zone. Altitude and depth become absolute too: 12 and 0, with the
    // origin's 35 and 0.5 not added.
    const auto [location, atInfinity] = Electrode::computeLocationFromRaw(
        geoSpec(CoordType::Metric), {500000.0, 4000000.0, 12.0, 0.0}, s_origin);
    EXPECT_FALSE(atInfinity);
    EXPECT_EQ(location.zone(), s_origin.zone());
    EXPECT_NEAR(location.easting(), 500000.0, 1e-6);
    EXPECT_NEAR(location.northing(), 4000000.0, 1e-6);
    EXPECT_EQ(location.altitude(), 12.0);
    EXPECT_EQ(location.depth(), 0.0);
}

TEST(ElectrodeTest, UtmAndLatitudeLongitudeTypes) {
    // Zone and hemisphere must come from the GeoSpec: the origin lies in the northern hemisphere
    // and in zone 31.
    const GeoSpec utm(false, 0, CoordType::Utm, false, 33);
    const auto [south, southInfinity] =
        Electrode::computeLocationFromRaw(utm, {400000.0, 6000000.0, 8.0, 1.0}, s_origin);
    EXPECT_FALSE(southInfinity);
    EXPECT_EQ(south.zone(), 33);
    EXPECT_FALSE(south.northHemisphere());
    EXPECT_NEAR(south.easting(), 400000.0, 1e-6);
    // Southern northings count up to 10000000 at the equator, so 6000000 lies well south of it.
    EXPECT_LT(south.latitude(), 0.0);
    EXPECT_EQ(south.altitude(), 8.0);
    EXPECT_EQ(south.depth(), 1.0);

    const auto [latLong, latLongInfinity] = Electrode::computeLocationFromRaw(
        geoSpec(CoordType::LatLong), {45.5, 3.25, 300.0, 0.0}, s_origin);
    EXPECT_FALSE(latLongInfinity);
    EXPECT_EQ(latLong.latitude(), 45.5);
    EXPECT_EQ(latLong.longitude(), 3.25);
    EXPECT_EQ(latLong.altitude(), 300.0);

    // A latitude of 95 lies beyond the pole, and zone 61 below is past the last UTM zone, 60. Both
    // must reach the caller as GeographicErr.
    EXPECT_THROW(Electrode::computeLocationFromRaw(geoSpec(CoordType::LatLong),
                                                   {95.0, 0.0, 0.0, 0.0}, s_origin),
                 GeographicLib::GeographicErr);
    EXPECT_THROW(Electrode::computeLocationFromRaw(GeoSpec(false, 0, CoordType::Utm, true, 61),
                                                   {500000.0, 5000000.0, 0.0, 0.0}, s_origin),
                 GeographicLib::GeographicErr);
}

// Counts the saves of a stored electrode.
class SavingElectrode : public Electrode {
public:
    using Electrode::Electrode;
    // Replaces the base's save, so a call changes nothing but the counter.
    void save() override { ++saves; }
    int saves = 0;
};

TEST(ElectrodeTest, RawOnlyElectrodeIsAtInfinityUntilLocated) {
    // Built without a GeoSpec or an origin, the electrode has no way to read its raw values. It
    // reports infinity and a zero location until updateLocationFromRaw supplies both.
    SavingElectrode electrode(5, {10.0, 0.0, 0.0, 0.0});
    EXPECT_TRUE(electrode.isAtInfinity());
    EXPECT_EQ(electrode.getLocation().latitude(), 0.0);
    electrode.updateLocationFromRaw(geoSpec(CoordType::Metric), s_origin);
    EXPECT_FALSE(electrode.isAtInfinity());
    EXPECT_EQ(electrode.saves, 1);
    EXPECT_NEAR(electrode.getLocation().getOffset(s_origin)[0], 10.0, 1e-9);

    const GeographicPoint before = electrode.getLocation();
    // A raw setter does not move the electrode: the location stays as it was until the next
    // updateLocationFromRaw.
    electrode.setRawPositionX(50.0);
    EXPECT_TRUE(electrode.getLocation() == before);
    EXPECT_EQ(electrode.getRawPositionX(), 50.0);
}

TEST(ElectrodeTest, FailedUpdateLeavesTheElectrodeUnchanged) {
    SavingElectrode electrode(5, {10.0, 0.0, 0.0, 0.0}, geoSpec(CoordType::Metric), s_origin);
    EXPECT_EQ(electrode.saves, 0); // the constructor runs the base's save
    const GeographicPoint before = electrode.getLocation();
    // 95 would do as a metric offset but not as a latitude, so the update throws. Location,
    // infinity flag and save count must then be what they were before.
    electrode.setRawPositionX(95.0);
    EXPECT_THROW(electrode.updateLocationFromRaw(geoSpec(CoordType::LatLong), s_origin),
                 GeographicLib::GeographicErr);
    EXPECT_TRUE(electrode.getLocation() == before);
    EXPECT_FALSE(electrode.isAtInfinity());
    EXPECT_EQ(electrode.saves, 0);
}

TEST(ElectrodeTest, AccessorsAndSetters) {
    Electrode electrode(3, 1.0, 2.0, 3.0, 4.0, geoSpec(CoordType::Metric), s_origin);
    EXPECT_EQ(electrode.getNum(), 3u);
    // The parentheses around the array keep the macro from splitting it at its commas.
    EXPECT_EQ(electrode.getRawPosition(), (std::array<double, 4>{1.0, 2.0, 3.0, 4.0}));
    EXPECT_EQ(electrode.getRawPositionY(), 2.0);
    EXPECT_EQ(electrode.getRawPositionZ(), 3.0);
    EXPECT_EQ(electrode.getRawPositionDepth(), 4.0);
    electrode.setNum(9);
    electrode.setInfinity(true);
    electrode.setRawPositionY(-2.0);
    electrode.setRawPositionZ(-3.0);
    electrode.setRawPositionDepth(-4.0);
    EXPECT_EQ(electrode.getNum(), 9u);
    EXPECT_TRUE(electrode.isAtInfinity());
    EXPECT_EQ(electrode.getRawPosition(), (std::array<double, 4>{1.0, -2.0, -3.0, -4.0}));
    // The non-const getter returns a reference, so this write changes the electrode itself.
    electrode.getRawPosition()[0] = 7.0;
    EXPECT_EQ(electrode.getRawPositionX(), 7.0);
}

TEST(ElectrodeTest, DeviceElectrodeNumbers) {
    // With the flag false the result follows the role: 0 and 1 for A and B, 26 and 27 for M and N,
    // which is 24 plus 2 and 3. With the flag true, N gets the 7 passed in.
    EXPECT_EQ(Electrode::getDeviceElectrodeNum(7, ElectrodeName::M, 24, false), 26u);
    EXPECT_EQ(Electrode::getDeviceElectrodeNum(7, ElectrodeName::N, 24, false), 27u);
    EXPECT_EQ(Electrode::getDeviceElectrodeNum(7, ElectrodeName::A, 24, false), 0u);
    EXPECT_EQ(Electrode::getDeviceElectrodeNum(7, ElectrodeName::B, 24, false), 1u);
    EXPECT_EQ(Electrode::getDeviceElectrodeNum(7, ElectrodeName::N, 24, true), 7u);
}

TEST(ElectrodeTest, ComparisonByNumberThenLocation) {
    const Electrode first(1, 0.0, 0.0, 0.0, 0.0, geoSpec(CoordType::Metric), s_origin);
    const Electrode same(1, 0.0, 0.0, 0.0, 0.0, geoSpec(CoordType::Metric), s_origin);
    // The numbers are equal here, so one millimetre of offset alone must decide both equality and
    // order.
    const Electrode millimetre(1, 0.001, 0.0, 0.0, 0.0, geoSpec(CoordType::Metric), s_origin);
    EXPECT_TRUE(first == same);
    EXPECT_FALSE(first != same);
    EXPECT_FALSE(first == millimetre);
    EXPECT_TRUE(first != millimetre);
    EXPECT_TRUE(first < millimetre);

    // The locations are 200 m apart with the lower number at the larger offset, which shows that
    // the number is compared before the location.
    const Electrode three(3, 100.0, 0.0, 0.0, 0.0, geoSpec(CoordType::Metric), s_origin);
    const Electrode four(4, -100.0, 0.0, 0.0, 0.0, geoSpec(CoordType::Metric), s_origin);
    EXPECT_TRUE(three < four);
    EXPECT_FALSE(four < three);
}

TEST(ElectrodeTest, DerivedElectrodesAreDestroyedThroughTheBase) {
    std::unique_ptr<Electrode> electrode =
        std::make_unique<SavingElectrode>(2, std::array<double, 4>{});
    // Called through the base pointer, so the count proves that save is dispatched to the derived
    // class.
    electrode->save();
    EXPECT_EQ(static_cast<SavingElectrode&>(*electrode).saves, 1);
    // Deleting a derived object through a base pointer is defined only if the base destructor is
    // virtual.
    electrode.reset();
}

} // namespace
