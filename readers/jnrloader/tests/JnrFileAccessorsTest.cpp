/*
 * Builds small recordings in memory from a header block, records and a footer block, reads them
 * back and compares the accessors' answers with the fields that were encoded. The readStart
 * helpers write the same block as header and footer, so a test that needs the two to differ puts
 * the file together itself. The tests go from samples and channels through start times and header
 * values to the errors for indexes outside the file. Each test builds its own file, so they share
 * only constants and can run in any order.
 */
#include "readers/jnrloader/tests/JnrTestSupport.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/readerfiles/jnr/JnrEncoder.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

// What the reader answers for a start, from its header, its footer and its
// records.

namespace {

using namespace jnrfiles;
using jnrtest::readJnr;

// The first version under the clock rule, where a record's counter holds 16 us ticks within the
// second; up to s_last_counter_version it numbers the samples from 0.
constexpr std::uint32_t s_clock_version = s_last_counter_version + 1;

// The footer repeats the header, so a test using this helper cannot tell which of the two an
// answer came from.
JNR_File readStart(const JnrHeaderBlock& header, const std::vector<JnrRecord>& records) {
    return readJnr(jnrStartBlock(header) + jnrRecords(records) + jnrFooterBlock(header));
}

// Three records of two values each, which fits a header that keeps its default channel settings. A
// test that changes the number of channels has to pass its own records.
JNR_File readStart(const JnrHeaderBlock& header) {
    return readStart(header, countingJnrRecords(0, 3, 2));
}

TEST(JnrFileAccessors, SamplesAreTheRawValuesDividedByAThousand) {
    JnrHeaderBlock header;
    header.config.storedChannels = 3;
    // Channel 2 gets an input range of its own. The raw 6'000'000 set below becomes 6000.0, which
    // is less than the 15000.0 that getMaxRxV answers for a channel left at the default range in
    // UnitValuesComeFromTheHeader.
    header.inputRange[2] = 1;
    std::vector<JnrRecord> records = countingJnrRecords(0, 3, 3);
    records[1].pps = 1;
    records[2].values[2] = 6'000'000.0;
    JNR_File file = readStart(header, records);
    std::vector<double> values;
    file.fillData(0, 2, values);
    // The counting records hold 1000 * sample + channel: channel 2 of sample 1 is 1002 raw and
    // reads 1.002. The third value is the one replaced above.
    EXPECT_EQ(values, (std::vector<double>{0.002, 1.002, 6000.0}));
    // The vector must come back without spare capacity, so filling it by repeated growth can fail
    // here even when the values are right.
    EXPECT_EQ(values.capacity(), values.size());
    std::vector<bool> flags;
    file.fillOverload(0, 2, flags);
    EXPECT_EQ(flags, (std::vector<bool>{false, false, true}));
    file.fillPPS(0, flags);
    EXPECT_EQ(flags, (std::vector<bool>{false, true, false}));
    const SignalCoreContainer container = file.getDataContainer(0);
    ASSERT_EQ(container.getNSample(), 3u);
    ASSERT_EQ(container.getNChan(), 3u);
    // The container takes the sample first and the channel second, while fillData takes the start
    // and then the channel. Sample 1 of channel 0 is 1000 raw, hence 1.0.
    EXPECT_EQ(container.getData(1, 0), 1.0);
    EXPECT_EQ(container.getData(2, 2), 6000.0);
    EXPECT_TRUE(container.getPPS(1));
    EXPECT_FALSE(container.getPPS(2));
}

TEST(JnrFileAccessors, ChannelsNotInTheStartAreRefused) {
    JNR_File file = readStart({});
    std::vector<double> values;
    std::vector<bool> flags;
    // The start has channels 0 and 1, so 2 is the first index past the end. A wrong channel gives
    // std::domain_error here, whereas a wrong start index gives std::out_of_range, as
    // IndexesOutOfTheFileAreRefused checks.
    expectMessage<std::domain_error>([&] { file.fillData(0, 2, values); },
                                     "channel does not exists");
    expectMessage<std::domain_error>([&] { file.fillOverload(0, 2, flags); },
                                     "channel does not exists");
}

TEST(JnrFileAccessors, ChannelsAndTheCurrentChannel) {
    JnrHeaderBlock header;
    header.config.storedChannels = 2;
    // With this layout the start answers three channels for two stored ones. The extra value of
    // each record is the third, and the only one that is not V.
    header.config.channelLayout = 4;
    JnrRecord record;
    record.values = {1.0, 2.0, 3.0};
    record.extraValue = true;
    const JNR_File file = readStart(header, {record});
    EXPECT_EQ(file.getNChannels(0), 3u);
    EXPECT_EQ(file.getNChannel(0), (std::vector<std::uint64_t>{0, 1, 2}));
    EXPECT_TRUE(file.isV(0, 0));
    EXPECT_TRUE(file.isV(0, 1));
    EXPECT_FALSE(file.isV(0, 2));
    // The current channel is divided by a thousand like the others: 3.0 raw reads 0.003.
    EXPECT_EQ(file.getDataContainer(0).getData(0, 2), 0.003);
}

TEST(JnrFileAccessors, WithoutCurrentChannelEveryChannelIsV) {
    const JNR_File file = readStart({});
    EXPECT_TRUE(file.isV(0, 0));
    EXPECT_TRUE(file.isV(0, 1));
}

// --- start times -------------------------------------------------------------

const HighPrecisionTime s_utc(1'700'000'000, 0);

TEST(JnrFileAccessors, CounterRuleStartsAtTheFirstRecordsDate) {
    JnrHeaderBlock header;
    header.gmtOffset = 3600;
    // The header is dated a day before the first record, so an answer taken from the header would
    // be a whole day off.
    header.date = jnrUnitDate(s_utc - HighPrecisionTime::s_day, header.gmtOffset);
    std::vector<JnrRecord> records = countingJnrRecords(0, 2, 2);
    // The date is encoded with the same GMT offset as the header holds, and the expected start
    // time is back in UTC. An offset applied twice or not at all would show as an error of one
    // hour.
    records[0].date = jnrUnitDate(s_utc, header.gmtOffset);
    EXPECT_EQ(readStart(header, records).getStartTime(0), s_utc);
}

TEST(JnrFileAccessors, StartWithoutRecordsStartsAtTheHeaderDate) {
    JnrHeaderBlock header;
    header.gmtOffset = -7200;
    header.date = jnrUnitDate(s_utc, header.gmtOffset);
    EXPECT_EQ(readStart(header, {}).getStartTime(0), s_utc);
    header.version = s_clock_version;
    // 1000 ticks are 16 ms. The expected time stays the same, so without records neither the
    // precise counter nor the 37 ms of the clock rule comes into the answer.
    header.preciseCounter = 1000;
    EXPECT_EQ(readStart(header, {}).getStartTime(0), s_utc);
}

TEST(JnrFileAccessors, ClockRuleStartsAtThePreciseHeaderDateLess37Milliseconds) {
    JnrHeaderBlock header;
    header.version = s_clock_version;
    header.gmtOffset = 3600;
    header.date = jnrUnitDate(s_utc, header.gmtOffset);
    header.preciseCounter = 31250; // 0.5 s
    std::vector<JnrRecord> records(1);
    // The record lies a day after the header, the reverse of the counter rule's test: here the
    // record's date must not be used.
    records[0].date = jnrUnitDate(s_utc + HighPrecisionTime::s_day, header.gmtOffset);
    records[0].values = {1.0, 2.0};
    // 31250 ticks of 16 us make 500 ms, and 500 - 37 leaves the start 463 ms after s_utc.
    const HighPrecisionTime expected =
        s_utc + HighPrecisionTime(0, 500'000'000) - HighPrecisionTime(0, 37'000'000);
    EXPECT_EQ(readStart(header, records).getStartTime(0), expected);
}

TEST(JnrFileAccessors, FooterDecidesTheStartTime) {
    JnrHeaderBlock header;
    header.date = jnrUnitDate(s_utc, 0);
    JnrHeaderBlock footer = header;
    footer.date = jnrUnitDate(s_utc + HighPrecisionTime::s_second, 0);
    // Put together by hand because readStart would write the header again as footer. With the
    // footer one second later, the expected time can only come from the footer.
    const JNR_File file = readJnr(jnrStartBlock(header) + jnrFooterBlock(footer));
    EXPECT_EQ(file.getStartTime(0), s_utc + HighPrecisionTime::s_second);
}

// --- header values -----------------------------------------------------------

TEST(JnrFileAccessors, UnitValuesComeFromTheHeader) {
    // Sets fields to values that differ from one another where possible, so that an accessor
    // reading a neighbouring field gives a wrong answer. Arrays are set at one index, 3 for
    // channels and 5 for quadrupoles, which also checks the indexing.
    JnrHeaderBlock header;
    // The second argument, 10300, is what getRxVersion answers below.
    header.version = jnrVersion(0x10, 10300);
    header.serial = 777;
    header.userSerial = 9;
    header.config.deviceCode = 2;
    header.config.trigSynchro = 17;
    header.config.vabMaxTx = 800.0f;
    header.config.crenMin = 4;
    header.config.crenMax = 64;
    header.config.crenRho = 0.5;
    header.config.crenMpp = 1.5;
    header.config.autoGain = true;
    header.config.signalLength = 5;
    header.config.timeMode = 6;
    header.config.synchroType = 7;
    header.config.sequenceType = 1;
    header.config.electrodeArray = 4;
    header.config.typeTxRx = 2;
    header.sequence.quadripoles = 33;
    header.sequence.spacing = 2.5f;
    header.trigOffset = 42;
    header.txVab = 400.0;
    header.rsCheck[3] = 1.25;
    header.gainIndex[3] = 8;
    header.gain[3] = 10.0;
    header.offset[3] = -0.5;
    header.quadrupoles[5].abUsed = true;
    header.quadrupoles[5].gapFiller = true;
    // Electrode 2 is read back as ElectrodeName::M. In its inner braces false means not the
    // northern hemisphere, 2 reads as Utm, 30 is the zone and 55 the electrode index.
    header.quadrupoles[5].electrodes[2] = {1.0, 2.0, 3.0, 4.0, {false, 2, true, 30, 55}};
    header.grid = {10.0, 20.0, 30.0, 135.0, {false, 4, false, 0, 0}, -1.0, -2.0};
    // Two flags, one in each half of the 64-bit status word. The ull suffix is needed because
    // shifting a 32-bit int by 57 is undefined.
    header.status = (1ull << 9) | (1ull << 57);
    header.txStatus.regP = 0x3C;
    header.txStatus.overHeat = true;
    header.gmtOffset = -3600;
    header.txBattery = 12.25f;
    header.rxTemperature = 40.5f;
    header.txVersion = 321;
    const JNR_File file = readStart(header);
    EXPECT_EQ(file.getType(), DeviceType_t::Tavon);
    EXPECT_EQ(file.getSerialNumber(), 777);
    EXPECT_EQ(file.getUserSerialNumber(), 9);
    EXPECT_EQ(file.getTrigSynchro(0), 17u);
    EXPECT_EQ(file.getTrigOffset(0), 42u);
    EXPECT_EQ(file.getVAB(0), 400.0);
    EXPECT_EQ(file.getVABMaxTx(0), 800.0);
    EXPECT_EQ(file.getStackMin(0), 4u);
    EXPECT_EQ(file.getStackMax(0), 64u);
    EXPECT_EQ(file.getCrenErrorRho(0), 0.5);
    EXPECT_EQ(file.getCrenErrorM(0), 1.5);
    EXPECT_TRUE(file.hasGainAuto(0));
    EXPECT_EQ(file.getTimeSet(0), 5);
    EXPECT_EQ(file.getTimeMode(0), 6);
    EXPECT_EQ(file.getStartSynchro(0), 7);
    EXPECT_EQ(file.getTypeOfSequence(0), 1);
    EXPECT_TRUE(file.hasElecNum(0));
    EXPECT_EQ(file.getElectrodeDisposition(0), ElectrodeDisposition::Wenner);
    EXPECT_FALSE(file.isTxUsed(0));
    EXPECT_EQ(file.getNQuadripole(0), 33);
    // Float fields such as 2.5f, 12.25f and 40.5f are exact in binary, so they equal the double
    // literals. A value like 0.1f would fail this comparison.
    EXPECT_EQ(file.getSpacing(0), 2.5);
    EXPECT_EQ(file.getRsCheck(0, 3), 1.25);
    EXPECT_EQ(file.getGainIndex(0, 3), 8);
    EXPECT_EQ(file.getGain(0, 3), 10.0);
    EXPECT_EQ(file.getOffset(0, 3), -0.5);
    // No input range is set for channel 3, so this is the limit that goes with the default range.
    EXPECT_EQ(file.getMaxRxV(0, 3), 15000.0);
    EXPECT_TRUE(file.isABused(0, 5));
    EXPECT_FALSE(file.isMNused(0, 5));
    EXPECT_TRUE(file.isGapFiller(0, 5));
    EXPECT_FALSE(file.isGapFiller(0, 4));
    EXPECT_EQ(file.getElectrodeX(0, 5, ElectrodeName::M), 1.0);
    EXPECT_EQ(file.getElectrodeY(0, 5, ElectrodeName::M), 2.0);
    EXPECT_EQ(file.getElectrodeZ(0, 5, ElectrodeName::M), 3.0);
    EXPECT_EQ(file.getElectrodeDepth(0, 5, ElectrodeName::M), 4.0);
    EXPECT_EQ(file.getElectrodeRawX(0, 5, ElectrodeName::M), 1.0);
    const GeoSpec geoSpec = file.getElectrodeSpec(0, 5, ElectrodeName::M);
    EXPECT_EQ(geoSpec.get_geo_type(), GeoSpec::CoordType::Utm);
    EXPECT_FALSE(geoSpec.get_north_hemisphere());
    EXPECT_EQ(geoSpec.get_utm_zone(), 30);
    EXPECT_EQ(geoSpec.get_elec_index(), 55u);
    EXPECT_EQ(file.getGpsX(0), 10.0);
    EXPECT_EQ(file.getGpsY(0), 20.0);
    EXPECT_EQ(file.getGpsZ(0), 30.0);
    EXPECT_EQ(file.getGpsSpec(0).get_geo_type(), GeoSpec::CoordType::LatLong);
    // The stored 135.0 is converted to 45.0 here, while getGridOrientationRaw gives it back
    // untouched.
    EXPECT_EQ(file.getGridOrientation(0), 45.0);
    EXPECT_EQ(file.getGridOrientationRaw(0), 135.0);
    EXPECT_EQ(file.getOffsetX(0), -1.0);
    EXPECT_EQ(file.getOffsetY(0), -2.0);
    EXPECT_TRUE(file.isGpsEnabled(0));
    EXPECT_TRUE(file.hasExternalTxBat(0));
    EXPECT_FALSE(file.hasAlarm(0));
    EXPECT_EQ(file.statRegP(0), 0x3C);
    EXPECT_TRUE(file.hasOverHeat(0));
    EXPECT_FALSE(file.hasLowBat(0));
    EXPECT_EQ(file.getGmtOffset(0), -3600);
    EXPECT_EQ(file.getTxBat(0), 12.25);
    EXPECT_EQ(file.getRxTemp(0), 40.5);
    EXPECT_EQ(file.getTxVersion(0), 321);
    EXPECT_EQ(file.getRxVersion(0), 10300);
    // Nothing in this header sets the multi-unit values, and they answer 0 instead of failing.
    EXPECT_EQ(file.getNumberOfSamrel(0), 0u);
    EXPECT_EQ(file.getMultiTxKey(0), 0);
    EXPECT_TRUE(file.hasSexagesimalGpsLatLong());
    EXPECT_EQ(file.getSampleTime(0), HighPrecisionTime::s_hundredth);
}

TEST(JnrFileAccessors, TxCurrentPrefersTheHeadersCurrent) {
    JnrHeaderBlock header;
    header.config.txCurrent = 250.0f;
    // 250 in the configuration reads 0.25, a thousandth. Once txIn is set it takes over, and its
    // 1500 reads 1.5 although txCurrent still holds 250.
    EXPECT_EQ(readStart(header).getTxCurrent(0), 0.25);
    header.txIn = 1500.0;
    EXPECT_EQ(readStart(header).getTxCurrent(0), 1.5);
}

TEST(JnrFileAccessors, Type2RecorderAnswersItsOwnRequestsAndFilters) {
    JnrHeaderBlock header;
    header.config.filter = 1;
    header.config.vmnRequest = 2;
    header.config.vabRequest = 3;
    header.config.txRegulation = 4;
    // Both sets of values are in the file from the outset, and the recorder type alone selects
    // one. The 5 and 6 here are the filter and the regulation; in the requests below, 7 is for VAB
    // and 5 for VMN.
    header.type2 = {2, 5, false, 0, 6, 0, 0, 0};
    header.requests = {7, 5, 0};
    const JNR_File plain = readStart(header);
    EXPECT_EQ(plain.getComputeFilter(0), 1);
    EXPECT_EQ(plain.getVMNRequest(0), 2);
    EXPECT_EQ(plain.getVABRequest(0), 3);
    EXPECT_EQ(plain.getTypeOfTxRegulation(0), 4);
    header.recorderType = 2;
    header.type2.samplingTimeMs = 10;
    header.recordingTime = 100;
    const JNR_File type2 = readStart(header);
    EXPECT_EQ(type2.getComputeFilter(0), 5);
    EXPECT_EQ(type2.getVMNRequest(0), 5);
    EXPECT_EQ(type2.getVABRequest(0), 7);
    EXPECT_EQ(type2.getTypeOfTxRegulation(0), 6);
}

TEST(JnrFileAccessors, ShortHeaderHasNoStatusNorSequence) {
    JnrHeaderBlock header;
    header.version = s_short_version;
    // Every status bit is set, so a flag read from this field despite the short header would come
    // out true.
    header.status = ~0ull;
    header.sequence.quadripoles = 5;
    header.gain[0] = 3.0;
    const JNR_File file = readStart(header);
    EXPECT_FALSE(file.isGpsEnabled(0));
    EXPECT_EQ(file.getCopyOrMoveOnUsb(0), 0);
    EXPECT_EQ(file.getNQuadripole(0), 0);
    EXPECT_EQ(file.getGain(0, 0), 0.0);
}

TEST(JnrFileAccessors, IndexesOutOfTheFileAreRefused) {
    const JNR_File file = readStart({});
    // The file has one start, so index 1 is the first one out of range. The exception's exact text
    // is checked as well, which makes it part of what callers can rely on.
    const std::vector<std::function<void()>> starts = {[&] { file.getNsample(1); },
                                                       [&] { file.getStartTime(1); },
                                                       [&] { file.getSampleTime(1); },
                                                       [&] { file.getDataContainer(1); },
                                                       [&] { file.getNumberOfSamrel(1); },
                                                       [&] { file.getMultiTxKey(1); },
                                                       [&] { file.getTypeOfSyncMultiSeq(1); },
                                                       [&] { file.hasAlarm(1); },
                                                       [&] { file.get_data(1); },
                                                       [&] { file.isV(1, 0); }};
    for (const auto& call : starts)
        expectMessage<std::out_of_range>(call, "invalid vector subscript");
    // Start 0 exists, so only the second index can fail. Its message names an array instead of a
    // vector, which tells the two kinds of wrong index apart.
    const std::vector<std::function<void()>> channels = {
        [&] { file.getRsCheck(0, 20); },  [&] { file.getMaxRxV(0, 20); },
        [&] { file.getGain(0, 20); },     [&] { file.isABused(0, 20); },
        [&] { file.isGapFiller(0, 20); }, [&] { file.getElectrodeX(0, 20, ElectrodeName::A); }};
    for (const auto& call : channels)
        expectMessage<std::out_of_range>(call, "invalid array<T, N> subscript");
}

TEST(JnrFileAccessors, FileWithoutStartHasNoUnit) {
    // An empty input is not an error: the reader is built with no starts. The type and the serial
    // number take no start index but still need a start to answer from, so they fail like an index
    // out of range.
    const JNR_File file = readJnr("");
    EXPECT_TRUE(file.getNStart().empty());
    expectMessage<std::out_of_range>([&] { file.getType(); }, "invalid vector subscript");
    expectMessage<std::out_of_range>([&] { file.getSerialNumber(); }, "invalid vector subscript");
}

} // namespace
