/*
 * Checks how raw 64-bit JNR words turn into electrode positions, grid positions and flags. A
 * position is four doubles followed by one word of packed settings, and a full quadrupole is four
 * positions followed by a flag word of its own. The tests follow that nesting: hand-written words
 * pin the bit layouts first, then encoded records are read back through the getters. The tests
 * share no state, so their order does not matter.
 */
#include "readers/jnrloader/JNR_Geo.h"
#include "readers/jnrloader/JNR_GeoSpec.h"
#include "readers/jnrloader/JNR_GridGeo.h"
#include "readers/jnrloader/JNR_QuadSpec.h"
#include "readers/jnrloader/JNR_Quadrupole.h"
#include "readers/jnrloader/JNR_QuadrupoleNum.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/readerfiles/jnr/JnrEncoder.h"

#include <array>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using CoordType = GeoSpec::CoordType;

// One spec word and what must be decoded from it. The label becomes part of the test name, so it
// must be unique in the suite and hold only letters, digits or underscores.
struct SpecWord {
    const char* label;
    JnrWord word;
    bool unusedNode;
    CoordType type;
    // Stored inverted: bit 7 set means south, so a zero word reads as north.
    bool north;
    std::uint16_t zone;
    std::uint32_t electrode;
};

class GeoSpecWord : public ::testing::TestWithParam<SpecWord> {};

TEST_P(GeoSpecWord, DecodesItsBits) {
    const SpecWord& c = GetParam();
    const GeoSpec geoSpec = JNR_GeoSpec(c.word).get_spec();
    EXPECT_EQ(geoSpec.get_unused_node(), c.unusedNode);
    EXPECT_EQ(geoSpec.get_geo_type(), c.type);
    EXPECT_EQ(geoSpec.get_north_hemisphere(), c.north);
    EXPECT_EQ(geoSpec.get_utm_zone(), c.zone);
    EXPECT_EQ(geoSpec.get_elec_index(), c.electrode);
}

INSTANTIATE_TEST_SUITE_P(
    Words, GeoSpecWord,
    ::testing::Values(
        // Word 0: the geoSpec of a default record.
        SpecWord{"Zero", 0x0, false, CoordType::Undefined, true, 0, 0},
        // Bit 7 (south) and bits 1-3 = 2 (UTM), zone 31 in bits 16-31.
        SpecWord{"UtmSouth", 0x0000'0000'001F'0084, false, CoordType::Utm, false, 31, 0},
        // Bit 0, type 1 (relative), electrode 513 in bits 32-47.
        SpecWord{"UnusedRelative", 0x0000'0201'0000'0003, true, CoordType::Metric, true, 0, 513},
        // Type 4 (latitude/longitude).
        SpecWord{"LatLong", 0x8, false, CoordType::LatLong, true, 0, 0},
        // Bits 4-6, 8-15 and 48-63 are not used.
        SpecWord{"UnusedBits", 0xFFFF'0000'0000'FF70, false, CoordType::Undefined, true, 0, 0}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(Geometry, GeoReadsDoublesAndSpec) {
    // In order: x, y, z, depth, spec. The doubles are bit patterns of values with an exact binary
    // form, so plain equality holds. 0x84 sets bit 7 (south) and bit 2, which makes bits 1-3 equal
    // 2, UTM.
    const std::array<JnrWord, 5> words = {0x3FF0000000000000, 0xC000000000000000,
                                          0x4008000000000000, 0x3FE0000000000000, 0x84};
    const JNR_Geo geo(words);
    EXPECT_EQ(geo.get_x(), 1.0);
    EXPECT_EQ(geo.get_y(), -2.0);
    EXPECT_EQ(geo.get_z(), 3.0);
    EXPECT_EQ(geo.get_depth(), 0.5);
    EXPECT_EQ(geo.get_spec().get_geo_type(), CoordType::Utm);
    EXPECT_FALSE(geo.get_spec().get_north_hemisphere());
}

TEST(Geometry, QuadSpecFlags) {
    const JNR_QuadSpec gapFiller(0x1);
    const JNR_QuadSpec ab(0x2);
    const JNR_QuadSpec mn(0x4);
    // Sets bits 3 to 63 and clears the three flags, so a getter that looked at one of the other
    // bits would answer true.
    const JNR_QuadSpec unusedBits(~JnrWord{0x7});
    EXPECT_TRUE(gapFiller.get_gap_filler() && !gapFiller.isABused() && !gapFiller.isMNused());
    EXPECT_TRUE(!ab.get_gap_filler() && ab.isABused() && !ab.isMNused());
    EXPECT_TRUE(!mn.get_gap_filler() && !mn.isABused() && mn.isMNused());
    EXPECT_FALSE(unusedBits.get_gap_filler() || unusedBits.isABused() || unusedBits.isMNused());
}

TEST(Geometry, QuadrupoleHoldsElectrodesInNameOrderThenItsSpec) {
    jnrfiles::JnrQuadrupoleFields fields;
    for (int e = 0; e < 4; ++e) {
        // Different values per electrode reveal swapped positions: electrode 2 gets x = 21, depth
        // = -2 and index 102.
        fields.electrodes[e].x = 10.0 * e + 1;
        fields.electrodes[e].depth = -e;
        fields.electrodes[e].geoSpec.electrode = static_cast<std::uint16_t>(100 + e);
    }
    fields.mnUsed = true;
    const JNR_Quadrupole quadrupole(jnrfiles::encodeQuadrupole(fields));
    for (std::size_t e = 0; e < 4; ++e) {
        EXPECT_EQ(quadrupole.get_geo(e).get_x(), 10.0 * static_cast<double>(e) + 1);
        // For e = 0 the expected value is -0.0, which compares equal to 0.0.
        EXPECT_EQ(quadrupole.get_geo(e).get_depth(), -static_cast<double>(e));
        EXPECT_EQ(quadrupole.get_geo(e).get_spec().get_elec_index(), 100 + e);
    }
    EXPECT_TRUE(quadrupole.get_spec().isMNused());
    EXPECT_FALSE(quadrupole.get_spec().isABused());
    expectMessage<std::out_of_range>([&] { quadrupole.get_geo(4); },
                                     "invalid array<T, N> subscript");
}

TEST(Geometry, NumberedQuadrupoleStoresAAndM) {
    // Numbers 0 and 2 come from the low halves of words 0 and 1; the upper halves are filled to
    // show that they are ignored. Numbers 1 and 3 are not stored and answer 0. Word 2 is the spec:
    // 0x6 sets the AB and MN flags.
    const std::array<JnrWord, 3> words = {0xAAAA'AAAA'0000'0007, 0xBBBB'BBBB'0000'0009, 0x6};
    const JNR_QuadrupoleNum quadrupole(words);
    EXPECT_EQ(quadrupole.get_elec_num(0), 7u);
    EXPECT_EQ(quadrupole.get_elec_num(1), 0u);
    EXPECT_EQ(quadrupole.get_elec_num(2), 9u);
    EXPECT_EQ(quadrupole.get_elec_num(3), 0u);
    EXPECT_TRUE(quadrupole.get_spec().isABused() && quadrupole.get_spec().isMNused());
    expectMessage<std::out_of_range>([&] { quadrupole.get_elec_num(4); },
                                     "invalid array<T, N> subscript");
}

TEST(Geometry, GridReadsOriginSpecAndLocalOffsets) {
    jnrfiles::JnrGridFields fields;
    fields.x = 45.5;
    fields.y = 3.25;
    fields.z = 120.0;
    fields.orientation = 135.0;
    // Type 4 must come back as LatLong, the same code as in a position's spec word.
    fields.geoSpec.coordType = 4;
    fields.localX = -7.5;
    fields.localY = 8.5;
    const JNR_GridGeo grid(jnrfiles::encodeGrid(fields));
    EXPECT_EQ(grid.get_x(), 45.5);
    EXPECT_EQ(grid.get_y(), 3.25);
    EXPECT_EQ(grid.get_z(), 120.0);
    EXPECT_EQ(grid.get_orientation(), 135.0);
    EXPECT_EQ(grid.get_spec().get_geo_type(), CoordType::LatLong);
    EXPECT_EQ(grid.get_local_x(), -7.5);
    EXPECT_EQ(grid.get_local_y(), 8.5);
}

TEST(Geometry, DefaultRecordsAreZero) {
    const JNR_Quadrupole quadrupole;
    const JNR_GridGeo grid;
    EXPECT_EQ(quadrupole.get_geo(3).get_x(), 0.0);
    EXPECT_EQ(quadrupole.get_geo(3).get_spec().get_geo_type(), CoordType::Undefined);
    // North although nothing is set, because only a set bit means south.
    EXPECT_TRUE(quadrupole.get_geo(3).get_spec().get_north_hemisphere());
    EXPECT_FALSE(quadrupole.get_spec().get_gap_filler());
    EXPECT_EQ(grid.get_local_y(), 0.0);
}

} // namespace
