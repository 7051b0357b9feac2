/*
 * Writes known values into an encoded header page, decodes it through IAB_VMN_FileHeader and
 * compares the getters with what was written. One test places bytes by hand, which fixes offsets
 * and byte order without relying on the encoder's field layout. Others check derived values: the
 * maximum input follows the input voltage selector, and get_rs() depends on the battery field and
 * on the index.
 */
#include "recorderloader/tarkel/IAB_VMN_FileHeader.h"
#include "recorderloader/tarkel/tests/TarkelTestSupport.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/recorderfiles/TarkelEncoder.h"

#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

using namespace testsupport;
using tarkeltest::rawPage;

// Takes encoded bytes, so encoded and hand-made pages share one path. The date rule is off here.
IAB_VMN_FileHeader decode(const std::string& page) {
    const IAB_VMN_RawPage raw = rawPage(page);
    return IAB_VMN_FileHeader(IAB_VMN_PageHeader(raw, false, 0), true, raw);
}

// Every field a value of its own.
TarkelHeaderPage distinctHeader() {
    // Distinct values make a getter that reads a neighbouring field fail. The fractions are sums
    // of powers of two, such as 2.75 = 2 + 0.5 + 0.25, so floats hold them exactly and EXPECT_EQ
    // can compare them.
    TarkelHeaderPage header;
    header.name = "HDR";
    header.date = 900'000'000;
    for (std::size_t i = 0; i < header.electrodes.size(); ++i)
        header.electrodes[i] = {1.5f + static_cast<float>(i), -2.25f - static_cast<float>(i)};
    header.gpsLatitude = 45.5f;
    header.gpsLongitude = -3.25f;
    header.inRx = 1234.5f;
    header.channelCount = 3;
    header.inputVoltage = 7;
    header.gmtOffset = -2.5f;
    header.gpsAltitude = 812.0f;
    header.move = {11.0f, -12.0f};
    header.dataN10ms = 4321;
    header.config = 0x20;
    header.multiTxKey = -77;
    header.timeSet = 99;
    header.rs = {1.25f, 2.75f};
    // Must not be 0: get_rs() gives 0 for a header whose battery field is 0, and the checks of
    // 1.25 and 2.75 would fail.
    header.battery = 125;
    header.temperature = -15;
    return header;
}

TEST(TarkelFileHeader, DecodesEveryField) {
    const IAB_VMN_FileHeader header = decode(encodeTarkelHeaderPage(distinctHeader()));
    EXPECT_EQ(header.get_header().get_name(), "HDR");
    EXPECT_EQ(header.get_header().get_date(), 900'000'000u);
    EXPECT_TRUE(header.get_complete());
    for (std::size_t i = 0; i < IAB_VMN_FileHeader::s_positions_n; ++i) {
        EXPECT_EQ(header.get_electrodes_offsets(i).first, 1.5f + static_cast<float>(i)) << i;
        EXPECT_EQ(header.get_electrodes_offsets(i).second, -2.25f - static_cast<float>(i)) << i;
    }
    EXPECT_EQ(header.get_gps_lat(), 45.5f);
    EXPECT_EQ(header.get_gps_long(), -3.25f);
    EXPECT_EQ(header.get_in_rx(), 1234.5f);
    EXPECT_EQ(header.get_n_channel(), 3u);
    EXPECT_EQ(header.get_input_voltage(), 7);
    EXPECT_EQ(header.get_gmt_offset(), -2.5f);
    EXPECT_EQ(header.get_gps_altitude(), 812.0f);
    EXPECT_EQ(header.get_move().first, 11.0f);
    EXPECT_EQ(header.get_move().second, -12.0f);
    EXPECT_EQ(header.get_data_n_10_ms(), 4321);
    EXPECT_EQ(header.get_config(), 0x20);
    EXPECT_EQ(header.get_multi_tx_key(), -77);
    EXPECT_EQ(header.get_time_set(), 99);
    EXPECT_EQ(header.get_rs(0), 1.25f);
    EXPECT_EQ(header.get_rs(1), 2.75f);
    EXPECT_EQ(header.get_bat(), 125);
    EXPECT_EQ(header.get_temp(), -15);
}

// Bytes placed by hand: n_channel at 132, bat at 180, temp at 182.
TEST(TarkelFileHeader, ReadsTheIntegerFieldsLittleEndianAtTheirOffsets) {
    // The page needs 'C' as its first byte, or the constructor refuses it as no file header.
    std::string bytes = tarkelPageOfBytes("C");
    bytes[132] = '\x02';
    bytes[133] = '\x01'; // 0x0102
    bytes[180] = '\x34';
    bytes[181] = '\x12'; // 0x1234
    bytes[182] = '\xfe';
    bytes[183] = '\xff'; // -2
    const IAB_VMN_FileHeader header = decode(bytes);
    // Low byte first: 0x02 + 0x01 * 256 = 258. The bytes fe ff make -2 only as a signed 16-bit
    // number; unsigned they would be 65534.
    EXPECT_EQ(header.get_n_channel(), 0x0102u);
    EXPECT_EQ(header.get_bat(), 0x1234);
    EXPECT_EQ(header.get_temp(), -2);
}

// inputVoltage is the selector written to the page, expected the range that get_max_rx() derives
// from it. Both 1 and -5 give 14980, so a negative selector is treated like a positive one, while
// 0 gives 4980.
struct RangeCase {
    const char* label;
    friend void PrintTo(const RangeCase& c, std::ostream* out) { *out << c.label; }
    std::int32_t inputVoltage;
    double expected;
};

class TarkelInputRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(TarkelInputRange, MaxRxFollowsTheInputVoltageSelector) {
    TarkelHeaderPage fields;
    fields.inputVoltage = GetParam().inputVoltage;
    EXPECT_EQ(decode(encodeTarkelHeaderPage(fields)).get_max_rx(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Selectors, TarkelInputRange,
                         ::testing::Values(RangeCase{"One", 1, 14980.0},
                                           RangeCase{"Negative", -5, 14980.0},
                                           RangeCase{"Zero", 0, 4980.0}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(TarkelFileHeader, RsIsZeroForAnyIndexWhenTheBatteryFieldIsZero) {
    TarkelHeaderPage fields;
    fields.rs = {3.5f, 4.5f};
    // This 0 hides the stored 3.5 and 4.5. Index 7 has no stored value at all, yet it also gives 0
    // instead of an exception.
    fields.battery = 0;
    const IAB_VMN_FileHeader header = decode(encodeTarkelHeaderPage(fields));
    EXPECT_EQ(header.get_rs(0), 0.0f);
    EXPECT_EQ(header.get_rs(1), 0.0f);
    EXPECT_EQ(header.get_rs(7), 0.0f);
}

// The header keeps the Rs checks of channels 0 and 1 only: the others have
// none.
TEST(TarkelFileHeader, RsPastChannelOneIsZeroWhenTheBatteryFieldIsSet) {
    TarkelHeaderPage fields;
    fields.rs = {3.5f, 4.5f};
    // With the battery field at 1 the stored 4.5 shows again, so the zeros for 2 and 7 come from
    // the index.
    fields.battery = 1;
    const IAB_VMN_FileHeader header = decode(encodeTarkelHeaderPage(fields));
    EXPECT_EQ(header.get_rs(1), 4.5f);
    EXPECT_EQ(header.get_rs(2), 0.0f);
    EXPECT_EQ(header.get_rs(7), 0.0f);
}

TEST(TarkelFileHeader, ElectrodePositionPastTheThirteenthThrows) {
    TarkelHeaderPage fields;
    // Index 12 is the last position. Reading it first shows that the bound lies exactly between 12
    // and 13.
    fields.electrodes[12] = {5.0f, 6.0f};
    const IAB_VMN_FileHeader header = decode(encodeTarkelHeaderPage(fields));
    EXPECT_EQ(header.get_electrodes_offsets(12).second, 6.0f);
    expectMessage<std::out_of_range>([&] { header.get_electrodes_offsets(13); },
                                     "invalid array<T, N> subscript");
}

TEST(TarkelFileHeader, RefusesAPageThatIsNoFileHeader) {
    // The control byte 'R' marks a data page, and the configuration name does not make up for it.
    const IAB_VMN_RawPage raw = rawPage(encodeTarkelBarePage('R', "RAW_CONFIG", 0));
    expectMessage<std::invalid_argument>(
        [&] { IAB_VMN_FileHeader(IAB_VMN_PageHeader(raw, false, 0), true, raw); },
        "the given page does not correspond to an IAB or VMN file header");
}

} // namespace
