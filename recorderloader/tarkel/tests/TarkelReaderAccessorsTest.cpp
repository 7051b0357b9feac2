/*
 * Builds small recordings in memory, loads them with IAB_VMN_File and compares what its getters
 * return with the values put into the pages. A test fills a TarkelHeaderPage, usually from
 * header(), and hands it to readHeader(), or encodes several pages itself and calls read(). Both
 * paths end in the stream constructor with the same unit numbers and a fixed clock, so the results
 * do not depend on the time of the run. A header without data pages makes a valid recording with
 * one start and no samples; dataPage() is added where counters or record decoding matter.
 */
#include "recorderloader/tarkel/IAB_VMN_File.h"
#include "recorderloader/tarkel/tests/TarkelTestSupport.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/recorderfiles/TarkelEncoder.h"

#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

using namespace testsupport;
using tarkeltest::fixedClock;

// 2024-01-01 00:00:00 UTC, later than the start that s_date gives.
constexpr std::int64_t s_now = 1'704'067'200;
constexpr std::int64_t s_unit_epoch = 631'148'400; // 1989-12-31 23:00:00 UTC
// Header dates count seconds from s_unit_epoch, so this one is 1'631'148'400 in Unix time,
// 2021-09-09 00:46:40 UTC, before the offset and the extra second are taken off.
constexpr std::int32_t s_date = 1'000'000'000;

TarkelHeaderPage header(std::uint32_t channels = 3) {
    TarkelHeaderPage fields;
    fields.date = s_date;
    fields.channelCount = channels;
    return fields;
}

// Counters run from first to first + count - 1. The channel count here shapes the records alone
// and is independent of the one in the header, which lets a test make the two disagree.
std::string dataPage(std::uint32_t first, std::size_t count, std::size_t channels) {
    TarkelDataPage page;
    page.records = countingTarkelRecords(first, count, channels);
    return encodeTarkelDataPage(page);
}

// The stream is local and gone once this returns, so getters called afterwards can rely only on
// what the constructor has loaded. The reader is not copyable; returning it works because the
// object is built directly in the caller's variable.
IAB_VMN_File read(const std::vector<std::string>& pages, bool isV = true) {
    std::istringstream in(tarkelFile(pages));
    return IAB_VMN_File(in, 1234, 56, isV, fixedClock(s_now));
}

IAB_VMN_File readHeader(const TarkelHeaderPage& fields, bool isV = true) {
    return read({encodeTarkelHeaderPage(fields)}, isV);
}

struct TypeCase {
    const char* label;
    // GoogleTest finds this friend through the argument type and prints the label when a case
    // fails, instead of the raw bytes of the struct.
    friend void PrintTo(const TypeCase& c, std::ostream* out) { *out << c.label; }
    bool isV;
    std::int32_t config;
    DeviceType_t expected;
};

class TarkelReaderType : public ::testing::TestWithParam<TypeCase> {};

TEST_P(TarkelReaderType, FollowsTheKindAndTheConfigurationBits) {
    TarkelHeaderPage fields = header();
    fields.config = GetParam().config;
    EXPECT_EQ(readHeader(fields, GetParam().isV).getType(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Configs, TarkelReaderType,
    ::testing::Values(TypeCase{"VSamrelLowBits", true, 0x20, DeviceType_t::Samrel},
                      TypeCase{"VSamrelHighBits", true, 0x100000, DeviceType_t::Samrel},
                      TypeCase{"VVelst", true, 0x10000, DeviceType_t::Velst},
                      TypeCase{"VVelstOtherBit", true, 0x20000, DeviceType_t::Velst},
                      TypeCase{"VSamrelBeforeVelst", true, 0x10020, DeviceType_t::Samrel},
                      TypeCase{"VOtherBits", true, 0x0C0F1F, DeviceType_t::VTarkel},
                      TypeCase{"VNoBits", true, 0, DeviceType_t::VTarkel},
                      TypeCase{"IWhateverTheConfig", false, 0x20, DeviceType_t::ITarkel}),
    [](const auto& info) { return std::string(info.param.label); });

// The second header would give Samrel if it were consulted. The assertion on two starts comes
// first, since with a single start the type check would prove nothing.
TEST(TarkelReader, TypeComesFromTheFirstStart) {
    TarkelHeaderPage second = header();
    second.config = 0x20;
    const IAB_VMN_File file =
        read({encodeTarkelHeaderPage(header()), encodeTarkelHeaderPage(second)});
    ASSERT_EQ(file.getNStarts(), 2u);
    EXPECT_EQ(file.getType(), DeviceType_t::VTarkel);
}

struct OffsetCase {
    const char* label;
    friend void PrintTo(const OffsetCase& c, std::ostream* out) { *out << c.label; }
    float hours;
    int seconds;
};

class TarkelGmtOffset : public ::testing::TestWithParam<OffsetCase> {};

// Hours are multiplied by 3600 and cut toward zero, so 1.08 s becomes 1 and -1.08 s becomes -1,
// where rounding down would give -2. Converting a float that is out of range or NaN to int is
// undefined in C++, so those inputs need their own handling: the limits of int for huge values and
// 0 for NaN.
TEST_P(TarkelGmtOffset, IsTruncatedToWholeSeconds) {
    TarkelHeaderPage fields = header();
    fields.gmtOffset = GetParam().hours;
    EXPECT_EQ(readHeader(fields).getGmtOffset(0), GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(
    Hours, TarkelGmtOffset,
    ::testing::Values(OffsetCase{"OneAndAHalf", 1.5f, 5400}, OffsetCase{"MinusHalf", -0.5f, -1800},
                      OffsetCase{"Zero", 0.0f, 0}, OffsetCase{"MinusTwelve", -12.0f, -43200},
                      // 0.0003 h is 1.08 s
                      OffsetCase{"FractionOfASecond", 0.0003f, 1},
                      OffsetCase{"NegativeFractionOfASecond", -0.0003f, -1},
                      OffsetCase{"TooLargeForAnInt", 1e30f, std::numeric_limits<int>::max()},
                      OffsetCase{"TooSmallForAnInt", -1e30f, std::numeric_limits<int>::min()},
                      OffsetCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), 0}),
    [](const auto& info) { return std::string(info.param.label); });

// With an offset of 1.5 h the start is 631'148'400 + 1'000'000'000 - 5400 - 1 = 1'631'142'999
// seconds. A recording without records stops there. When the first counter is 1, the start moves
// on by one sample step, the same 10'000'000 that getSampleTime(0) returns.
TEST(TarkelReader, StartTimeTakesTheOffsetAndOneSecondOffTheHeaderDate) {
    TarkelHeaderPage fields = header(1);
    fields.gmtOffset = 1.5f;
    const IAB_VMN_File empty = readHeader(fields);
    EXPECT_EQ(empty.getStartTime(0), HighPrecisionTime(s_unit_epoch + s_date - 5400 - 1, 0));

    const IAB_VMN_File fromOne = read({encodeTarkelHeaderPage(fields), dataPage(1, 64, 1)});
    EXPECT_EQ(fromOne.getStartTime(0),
              HighPrecisionTime(s_unit_epoch + s_date - 5400 - 1, 10'000'000));
    EXPECT_EQ(fromOne.getSampleTime(0), HighPrecisionTime(0, 10'000'000));
}

// The result is 631'148'400 - 100 - 1 = 631'148'299. Read as unsigned, -100 would become
// 4'294'967'196 and put the start far in the future.
TEST(TarkelReader, NegativeHeaderDateIsSigned) {
    TarkelHeaderPage fields = header(1);
    fields.date = -100;
    EXPECT_EQ(readHeader(fields).getStartTime(0), HighPrecisionTime(s_unit_epoch - 101, 0));
}

// Latitude is served as X and longitude as Y. The battery is stored in tenths, so 125 reads back
// as 12.5, while the temperature is whole degrees. An inputVoltage of 0 selects the range whose
// limit is 4980. The floats chosen have exact binary values, which allows EXPECT_EQ after widening
// to double. Asking for a third rs value returns 0 instead of throwing.
TEST(TarkelReader, ServesTheHeaderFields) {
    TarkelHeaderPage fields = header(2);
    fields.gpsLatitude = 45.25f;
    fields.gpsLongitude = 3.5f;
    fields.gpsAltitude = 420.0f;
    fields.inRx = 2.5f;
    fields.move = {12.0f, -7.0f};
    fields.multiTxKey = 31;
    fields.battery = 125;
    fields.temperature = -15;
    fields.rs = {1.5f, 2.5f};
    fields.inputVoltage = 0;
    const IAB_VMN_File file = readHeader(fields);
    EXPECT_EQ(file.getGpsX(0), 45.25);
    EXPECT_EQ(file.getGpsY(0), 3.5);
    EXPECT_EQ(file.getGpsZ(0), 420.0);
    EXPECT_EQ(file.getTxCurrent(0), 2.5);
    EXPECT_EQ(file.getOffsetX(0), 12.0);
    EXPECT_EQ(file.getOffsetY(0), -7.0);
    EXPECT_EQ(file.getMultiTxKey(0), 31);
    EXPECT_EQ(file.getRxBat(0), 12.5);
    EXPECT_EQ(file.getRxTemp(0), -15.0);
    EXPECT_EQ(file.getRsCheck(0, 0), 1.5);
    EXPECT_EQ(file.getRsCheck(0, 1), 2.5);
    EXPECT_EQ(file.getMaxRxV(0, 1), 4980.0);
    EXPECT_EQ(file.getNChannel(0), (std::vector<std::uint64_t>{0, 1}));
    EXPECT_EQ(file.getNChannels(0), 2u);
    EXPECT_EQ(file.getRsCheck(0, 2), 0.0);
}

// A battery of 0 hides the rs values even though the header holds them, and an index past the two
// entries gives the same 0.
TEST(TarkelReader, RsCheckIsZeroWithoutBattery) {
    TarkelHeaderPage fields = header();
    fields.rs = {1.5f, 2.5f};
    fields.battery = 0;
    const IAB_VMN_File file = readHeader(fields);
    EXPECT_EQ(file.getRsCheck(0, 0), 0.0);
    EXPECT_EQ(file.getRsCheck(0, 5), 0.0);
}

TEST(TarkelReader, GpsIsALatitudeLongitudeSpec) {
    const GeoSpec geoSpec = readHeader(header()).getGpsSpec(0);
    EXPECT_FALSE(geoSpec.get_unused_node());
    EXPECT_EQ(geoSpec.get_elec_index(), 0u);
    EXPECT_EQ(geoSpec.get_geo_type(), GeoSpec::CoordType::LatLong);
    EXPECT_FALSE(geoSpec.get_north_hemisphere());
    EXPECT_EQ(geoSpec.get_utm_zone(), 0u);
}

struct ElectrodeCase {
    const char* label;
    friend void PrintTo(const ElectrodeCase& c, std::ostream* out) { *out << c.label; }
    std::uint64_t channel;
    ElectrodeName electrode;
    std::size_t position; // header entry
};

class TarkelElectrodes : public ::testing::TestWithParam<ElectrodeCase> {};

// Entry i of the header holds (i, 100 + i).
TEST_P(TarkelElectrodes, MapChannelAndElectrodeToAHeaderEntry) {
    // A is entry 0 and B is entry 1 whatever the channel; M is entry 2 + channel and N is entry 3
    // + channel. N of one channel is therefore M of the next: channel 3 has M at 5, and channel 9
    // has N at 12, the last of the thirteen.
    TarkelHeaderPage fields = header();
    for (std::size_t i = 0; i < fields.electrodes.size(); ++i)
        fields.electrodes[i] = {static_cast<float>(i), 100.0f + static_cast<float>(i)};
    const IAB_VMN_File file = readHeader(fields);
    const ElectrodeCase& c = GetParam();
    EXPECT_EQ(file.getElectrodeX(0, c.channel, c.electrode), static_cast<double>(c.position));
    EXPECT_EQ(file.getElectrodeY(0, c.channel, c.electrode), 100.0 + c.position);
    EXPECT_EQ(file.getElectrodeZ(0, c.channel, c.electrode), 0.0);
    EXPECT_EQ(file.getElectrodeDepth(0, c.channel, c.electrode), 0.0);
    const GeoSpec geoSpec = file.getElectrodeSpec(0, c.channel, c.electrode);
    EXPECT_EQ(geoSpec.get_elec_index(), c.position);
    EXPECT_EQ(geoSpec.get_geo_type(), GeoSpec::CoordType::Metric);
    EXPECT_FALSE(geoSpec.get_north_hemisphere());
    EXPECT_EQ(geoSpec.get_utm_zone(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Positions, TarkelElectrodes,
                         ::testing::Values(ElectrodeCase{"AOfAnyChannel", 5, ElectrodeName::A, 0},
                                           ElectrodeCase{"BOfAnyChannel", 7, ElectrodeName::B, 1},
                                           ElectrodeCase{"MOfChannel0", 0, ElectrodeName::M, 2},
                                           ElectrodeCase{"NOfChannel0", 0, ElectrodeName::N, 3},
                                           ElectrodeCase{"MOfChannel3", 3, ElectrodeName::M, 5},
                                           ElectrodeCase{"NOfChannel9", 9, ElectrodeName::N, 12}),
                         [](const auto& info) { return std::string(info.param.label); });

// N of channel 10 and M of channel 11 both compute entry 13, one past the end. For the largest
// 64-bit channel, 2 + channel wraps around to 1, which would quietly return B's position; it has
// to throw as well.
TEST(TarkelReader, ElectrodePastTheThirteenPositionsThrows) {
    const IAB_VMN_File file = readHeader(header());
    const std::string message = "invalid array<T, N> subscript";
    expectMessage<std::out_of_range>([&] { file.getElectrodeX(0, 10, ElectrodeName::N); }, message);
    expectMessage<std::out_of_range>([&] { file.getElectrodeY(0, 11, ElectrodeName::M); }, message);
    expectMessage<std::out_of_range>(
        [&] { file.getElectrodeX(0, std::numeric_limits<std::uint64_t>::max(), ElectrodeName::M); },
        message);
}

// These answers do not come from the header fields. The kind flag decides isV, isTxUsed and
// get_is_vmn, and the first two are opposites. A transmitter temperature of -300 is below absolute
// zero in Celsius, so it cannot be mistaken for a measurement.
TEST(TarkelReader, FixedAnswersOfTheInterface) {
    const IAB_VMN_File v = readHeader(header(), true);
    const IAB_VMN_File i = readHeader(header(), false);
    EXPECT_TRUE(v.isV(0, 0));
    EXPECT_FALSE(v.isTxUsed(0));
    EXPECT_FALSE(i.isV(0, 0));
    EXPECT_TRUE(i.isTxUsed(0));
    EXPECT_TRUE(v.get_is_vmn());
    EXPECT_FALSE(i.get_is_vmn());
    EXPECT_TRUE(v.isMNused(0, 0));
    EXPECT_FALSE(v.isABused(0, 0));
    EXPECT_EQ(v.getGainIndex(0, 0), 0u);
    EXPECT_EQ(v.getGain(0, 0), 0.0);
    EXPECT_EQ(v.getOffset(0, 0), 0.0);
    EXPECT_EQ(v.getTrigSynchro(0), 0u);
    EXPECT_EQ(v.getTrigOffset(0), 0u);
    EXPECT_EQ(v.statRegC(0), 0u);
    EXPECT_EQ(v.statRegI(0), 0u);
    EXPECT_EQ(v.statRegP(0), 0u);
    EXPECT_FALSE(v.isGapFiller(0, 0));
    EXPECT_EQ(v.getTxBat(0), 0.0);
    EXPECT_EQ(v.getTxTemp(0), -300.0);
    EXPECT_EQ(v.getGridOrientation(0), 0.0);
    EXPECT_EQ(v.getGridOrientationRaw(0), 0.0);
    EXPECT_TRUE(v.hasSexagesimalGpsLatLong());
    EXPECT_FALSE(v.hasElecNum(0));
    EXPECT_EQ(v.getElectrodeDisposition(0), ElectrodeDisposition::Unknown);
    EXPECT_EQ(v.getSerialNumber(), 1234u);
    EXPECT_EQ(v.getUserSerialNumber(), 56u);
}

TEST(TarkelReader, StatusRunIsEmptyButForTheGpsAndTheInjectionCount) {
    const IAB_VMN_File file = readHeader(header());
    EXPECT_TRUE(file.isGpsEnabled(0));
    EXPECT_EQ(file.getNInjection(0), -1);
    std::set<std::string> answered;
// Expanded once per entry of the getter list, this calls the getter for start 0 and notes its name
// when the answer differs from the type's default value. A getter added to the list is thus
// covered without editing the test, and a non-default answer from it shows up by name in the
// failed set comparison.
#define COLLECT_ANSWERED(type, name)                                                               \
    if (file.name(0) != type{})                                                                    \
        answered.insert(#name);
    SIGNALCORE_STATUS_GETTERS(COLLECT_ANSWERED)
#undef COLLECT_ANSWERED
    EXPECT_EQ(answered, (std::set<std::string>{"getNInjection", "isGpsEnabled"}));
}

// The count is cut to 15 instead of being refused, and the file still loads. The page's
// one-channel records do not match that count and yield no samples.
TEST(TarkelReader, ChannelCountNoRecordCanCarryIsCappedAtFifteen) {
    TarkelHeaderPage fields = header(0xFFFFFFFFu);
    const IAB_VMN_File file = read({encodeTarkelHeaderPage(fields), dataPage(0, 64, 1)});
    EXPECT_EQ(file.getNChannels(0), 15u);
    EXPECT_EQ(file.getNsample(0), 0u);
}

// One header without data makes start 0 valid and start 1 the first bad index. getData(0, 0)
// throws for another reason: the start exists but has no data page.
TEST(TarkelReader, StartIndexesAreChecked) {
    const IAB_VMN_File file = readHeader(header());
    EXPECT_EQ(file.getNStart(), std::vector<std::uint64_t>{0});
    EXPECT_EQ(file.getNHeader(), 1u);
    const std::string message = "invalid vector subscript";
    expectMessage<std::out_of_range>([&] { file.getHeader(1); }, message);
    expectMessage<std::out_of_range>([&] { file.getNsample(1); }, message);
    expectMessage<std::out_of_range>([&] { file.getData(0, 0); }, message);
}

} // namespace
