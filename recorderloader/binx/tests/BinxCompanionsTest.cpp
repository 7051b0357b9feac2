/*
 * Checks the small binary parts of a BINX record on their own: coordinate specs, the grid origin,
 * the quadrupole and the transmitter status. The stream constructors get bytes laid out by hand
 * together with a format version, and the fields they read are compared one by one. Where the
 * version changes the size of a part, a marker byte follows it, and reading that byte afterwards
 * proves that the constructor took exactly its own bytes. The write tests compare the whole
 * output, which fixes field order and width as well.
 */
#include "recorderloader/binx/BINX_GeoSpec.h"
#include "recorderloader/binx/BINX_GridGeo.h"
#include "recorderloader/binx/BINX_Quadrupole.h"
#include "recorderloader/binx/BINX_TxStatus.h"
#include "testsupport/ExpectMessage.h"

#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

// Taking unsigned char lets values above 0x7F, such as 0xAB, be listed without a narrowing error.
// Building from a range keeps the zero bytes, at which a C string would end.
std::string bytes(std::initializer_list<unsigned char> values) {
    return std::string(values.begin(), values.end());
}

// unused node 1, type 2 (UTM), grid char 'T', zone 31, electrode 7
const std::string geoSpecBelow5 =
    bytes({0x01, 0, 0, 0, 0x02, 0, 0x54, 0, 0, 0, 0x1F, 0, 0, 0, 0x07, 0, 0, 0});
const std::string hemisphereByte = bytes({0x01});
// If a constructor took one byte too few or too many, in.get() would answer something other than
// 0xAB.
const std::string nextField = bytes({0xAB});

TEST(BinxGeoSpecTest, BelowVersion5TheSpecHas18BytesAndNoHemisphere) {
    // The fields start at bytes 0, 4, 6, 10 and 14, low byte first: node, type, grid char, zone,
    // electrode.
    std::istringstream in(geoSpecBelow5 + nextField);
    const BINX_GeoSpec geoSpec(in, 4);
    EXPECT_TRUE(geoSpec.get_unused_node());
    EXPECT_EQ(geoSpec.get_geo_type(), GeoSpec::CoordType::Utm);
    EXPECT_EQ(geoSpec.getUtmGridChar(), 0x54u);
    EXPECT_EQ(geoSpec.get_utm_zone(), 31);
    EXPECT_EQ(geoSpec.get_elec_index(), 7u);
    EXPECT_FALSE(geoSpec.get_north_hemisphere());
    EXPECT_EQ(in.get(), 0xAB);
}

TEST(BinxGeoSpecTest, FromVersion5TheNineteenthByteIsTheHemisphere) {
    std::istringstream in(geoSpecBelow5 + hemisphereByte + nextField);
    const BINX_GeoSpec geoSpec(in, 5);
    EXPECT_TRUE(geoSpec.get_north_hemisphere());
    EXPECT_EQ(geoSpec.get_elec_index(), 7u);
    EXPECT_EQ(in.get(), 0xAB);
}

TEST(BinxGeoSpecTest, AWrittenSpecKeepsItsHemisphereAndItsWideZoneIsCut) {
    std::ostringstream out;
    BINX_GeoSpec(0, 2, 0x54, 31, 7, true).writeToFile(out);
    // writeToFile takes no version and writes the 19-byte form, with the hemisphere last.
    EXPECT_EQ(out.str(),
              bytes({0, 0, 0, 0, 0x02, 0, 0x54, 0, 0, 0, 0x1F, 0, 0, 0, 0x07, 0, 0, 0, 0x01}));
    // Bit 16 of the zone is lost: 0x10020 (65568) becomes 0x20 (32).
    EXPECT_EQ(BINX_GeoSpec(0, 2, 0, 0x10020, 0, false).get_utm_zone(), 0x20);
}

struct CoordTypeCase {
    std::int16_t value;
    int read;        // as stored in a file
    int constructed; // as given to a constructor
};

class BinxCoordTypeTest : public ::testing::TestWithParam<CoordTypeCase> {};

TEST_P(BinxCoordTypeTest, FileValuesAndConstructorValuesMapByTheirRule) {
    const CoordTypeCase& c = GetParam();
    std::string stored = geoSpecBelow5;
    // The type is a signed 16-bit value at bytes 4 and 5, low byte first, so -1 is stored as FF FF
    // and 8 as 08 00.
    stored[4] = static_cast<char>(c.value & 0xFF);
    stored[5] = static_cast<char>((c.value >> 8) & 0xFF);
    std::istringstream in(stored);
    EXPECT_EQ(static_cast<int>(BINX_GeoSpec(in, 4).get_geo_type()), c.read);
    EXPECT_EQ(static_cast<int>(BINX_GeoSpec(c.value).get_geo_type()), c.constructed);
    EXPECT_EQ(static_cast<int>(BINX_GeoSpec(c.value, true).get_geo_type()), c.constructed);
}

// Value 8 is where the two rules part: read from a file it gives 0, given to a constructor it
// gives 1. Value 6 gives 0 either way.
INSTANTIATE_TEST_SUITE_P(Values, BinxCoordTypeTest,
                         ::testing::Values(CoordTypeCase{-1, 0, 0}, CoordTypeCase{0, 0, 0},
                                           CoordTypeCase{1, 1, 1}, CoordTypeCase{2, 2, 2},
                                           CoordTypeCase{3, 3, 3}, CoordTypeCase{4, 4, 4},
                                           CoordTypeCase{5, 5, 5}, CoordTypeCase{6, 0, 0},
                                           CoordTypeCase{8, 0, 1}),
                         [](const ::testing::TestParamInfo<CoordTypeCase>& info) {
                             const int v = info.param.value;
                             return (v < 0 ? "Minus" : "Type") + std::to_string(v < 0 ? -v : v);
                         });

TEST(BinxGeoSpecTest, ShortFormsHaveEveryOtherFieldZero) {
    const BINX_GeoSpec geoSpec(4, true);
    EXPECT_FALSE(geoSpec.get_unused_node());
    EXPECT_TRUE(geoSpec.get_north_hemisphere());
    EXPECT_EQ(geoSpec.get_utm_zone(), 0);
    EXPECT_EQ(geoSpec.get_elec_index(), 0u);
    EXPECT_EQ(geoSpec.getUtmGridChar(), 0u);
    EXPECT_FALSE(BINX_GeoSpec(4).get_north_hemisphere());
    EXPECT_EQ(BINX_GeoSpec().get_geo_type(), GeoSpec::CoordType::Undefined);
}

TEST(BinxGridGeoTest, TheOrientationTakesTheDepthPlaceAndTheOffsetsFollowTheSpec) {
    std::string stored;
    // With version 16 the stored block has 4 * 8 + 19 + 2 * 8 = 67 bytes. The fourth double, at
    // byte 24, is the orientation; the two local offsets start at byte 51, behind the spec.
    for (const double value : {1.5, 2.5, 3.5, 90.0})
        stored.append(reinterpret_cast<const char*>(&value), sizeof value);
    stored += geoSpecBelow5 + hemisphereByte;
    for (const double value : {10.25, 20.25})
        stored.append(reinterpret_cast<const char*>(&value), sizeof value);
    std::istringstream in(stored);
    const BINX_GridGeo grid(in, 16);
    EXPECT_EQ(grid.getX(), 1.5);
    EXPECT_EQ(grid.getY(), 2.5);
    EXPECT_EQ(grid.getZ(), 3.5);
    EXPECT_EQ(grid.getOrientation(), 90.0);
    EXPECT_EQ(grid.getGeoSpec().get_utm_zone(), 31);
    EXPECT_EQ(grid.getLocalX(), 10.25);
    EXPECT_EQ(grid.getLocalY(), 20.25);
    std::ostringstream out;
    grid.writeToFile(out);
    // Equal strings show that reading loses nothing, the unused-node flag and the grid char
    // included, which have no check of their own above.
    EXPECT_EQ(out.str(), stored);
}

TEST(BinxQuadrupoleTest, ElectrodesAreReachedByNameOrIndexAndOutsideNamesFail) {
    BINX_Quadrupole quadrupole;
    quadrupole.setXYZ(ElectrodeName::M, 1.0, 2.0, 3.0);
    quadrupole.setDepth(ElectrodeName::M, 4.0);
    quadrupole.setGeoType(ElectrodeName::M, GeoSpec::CoordType::Remote);
    // Index 2 and ElectrodeName::M reach the same electrode, so the order of the enum is part of
    // the contract.
    EXPECT_EQ(quadrupole.getX(2), 1.0);
    EXPECT_EQ(quadrupole.getY(ElectrodeName::M), 2.0);
    EXPECT_EQ(quadrupole.getZ(ElectrodeName::M), 3.0);
    EXPECT_EQ(quadrupole.getDepth(2), 4.0);
    EXPECT_EQ(quadrupole.getGeoSpec(ElectrodeName::M).get_geo_type(), GeoSpec::CoordType::Remote);
    EXPECT_EQ(quadrupole.getX(ElectrodeName::A), 0.0);

    const auto outside = static_cast<ElectrodeName>(4);
    // 4 is the first value past the four electrodes. Setters ignore such a name without a word,
    // whereas the getters below throw.
    quadrupole.setX(outside, 9.0);
    quadrupole.setElectrode(outside, BINX_Geo(9.0, 9.0, 9.0));
    expectMessage<std::out_of_range>([&] { quadrupole.getX(outside); }, " not valid");
    expectMessage<std::out_of_range>([&] { quadrupole.getGeoSpec(std::size_t{7}); }, " not valid");
    // The ignored 9.0 must not have landed on one of the real electrodes.
    for (std::size_t e = 0; e < 4; ++e)
        EXPECT_NE(quadrupole.getX(e), 9.0);
}

TEST(BinxTxStatusTest, Versions3To5UnpackOneWord) {
    // C 0x11, I 0x22, P 0x33, over-current and low battery set, bit 31 ignored
    const std::string word = bytes({0x11, 0x22, 0x33, 0x92});
    // The flags lie in the top byte of the word: 0x92 is 1001 0010, which sets bits 25, 28 and 31,
    // and the first two show up as the two true flags.
    for (const std::int32_t version : {3, 4, 5}) {
        std::istringstream in(word + nextField);
        const BINX_TxStatus status(in, version);
        EXPECT_EQ(status.getStatRegC(), 0x11);
        EXPECT_EQ(status.getStatRegI(), 0x22);
        EXPECT_EQ(status.getStatRegP(), 0x33);
        EXPECT_FALSE(status.isEmergency());
        EXPECT_TRUE(status.isOverCurrent());
        EXPECT_FALSE(status.isOpenLine());
        EXPECT_FALSE(status.isOverHeat());
        EXPECT_TRUE(status.isLowBattery());
        EXPECT_EQ(in.get(), 0xAB) << "version " << version;
    }
}

TEST(BinxTxStatusTest, FromVersion6EightBytesAndBeforeVersion3None) {
    // Three register bytes are followed by one byte per flag, so 1, 0, 1, 0, 1 answers in the
    // order of the getters below.
    const std::string eight = bytes({0x11, 0x22, 0x33, 1, 0, 1, 0, 1});
    std::istringstream in(eight + nextField);
    const BINX_TxStatus status(in, 6);
    EXPECT_TRUE(status.isEmergency());
    EXPECT_FALSE(status.isOverCurrent());
    EXPECT_TRUE(status.isOpenLine());
    EXPECT_FALSE(status.isOverHeat());
    EXPECT_TRUE(status.isLowBattery());
    EXPECT_EQ(in.get(), 0xAB);
    std::ostringstream out;
    status.writeToFile(out);
    EXPECT_EQ(out.str(), eight);

    // Before version 3 the constructor must leave the stream where it was and keep the default
    // values; the marker is still the first byte to be read.
    std::istringstream untouched(nextField);
    const BINX_TxStatus none(untouched, 2);
    EXPECT_EQ(none.getStatRegC(), 0);
    EXPECT_FALSE(none.isLowBattery());
    EXPECT_EQ(untouched.get(), 0xAB);
}

TEST(BinxTxStatusTest, ACutStatusFails) {
    // Two of the eight bytes are there, and a status filled halfway must not be handed out.
    std::istringstream in(bytes({0x11, 0x22}));
    expectMessage<std::runtime_error>([&] { BINX_TxStatus(in, 6); }, "error reading file");
}

} // namespace
