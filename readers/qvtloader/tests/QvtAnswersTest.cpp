// What a QVT reader answers: the physical values, overloads, PPS marks,
// times, unit numbers, gains and the fixed answers of a unit without status.
#include "readers/qvtloader/QVT_File.h"
#include "readers/qvtloader/tests/QvtTestSupport.h"
#include "testsupport/ExpectMessage.h"

#include <cstdint>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testsupport::QvtRecording;

// Physical value (-gain / 1000) * (r' + offset), r' = r, or r * 6.25e6 /
// 8388607 when word 0 is 0. The other channel's gain and offset are set to
// values that would show if they were used.
struct ScalingCase {
    // Becomes the suffix of the GoogleTest name, so it must be unique within the suite and hold
    // only letters, digits and underscores.
    const char* name;
    std::uint32_t word0;
    std::uint64_t channel;
    double gain;
    double offset;
    std::int32_t raw;
    double expected;
};

class QvtScalingTest : public qvttest::QvtFileTest,
                       public testing::WithParamInterface<ScalingCase> {};

TEST_P(QvtScalingTest, ConvertsRawCountsWithTheChannelsGainAndOffset) {
    const ScalingCase& c = GetParam();
    QvtRecording recording;
    recording.word0 = c.word0;
    // The channel under test gets the case's gain and offset, the other one 777 and 55. In
    // offsetBeforeGain a mix-up of the gains would give -0.777 * (5 + 10) = -11.655 instead of 30.
    recording.gain0 = c.channel == 0 ? c.gain : 777.0;
    recording.offset0 = c.channel == 0 ? c.offset : 55.0;
    recording.gain1 = c.channel == 1 ? c.gain : 777.0;
    recording.offset1 = c.channel == 1 ? c.offset : 55.0;
    testsupport::setQvtChannels(recording, {{c.raw, 0}, {c.raw, 0}});
    QVT_File reader(writeRecording(recording));

    std::vector<double> values;
    // The vector goes in empty and must come back with one value per sample, so fillData sizes it
    // itself.
    reader.fillData(0, c.channel, values);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_DOUBLE_EQ(values[0], c.expected);
    const SignalCoreContainer container = reader.getDataContainer(0);
    // The container converts the counts too and must agree with fillData. Its arguments are the
    // sample, then the channel, while fillData takes the start, then the channel.
    EXPECT_DOUBLE_EQ(container.getData(0, c.channel), c.expected);
}

// fullScaleToBeMultiplied: 8388607 * 6.25e6 / 8388607 = 6.25e6, times -(1000 / 1000) gives
// -6.25e6. With word 0 at 5 the same count stays 8388607 and gives -8388607. secondChannel: -(500
// / 1000) * (-4 + 0) = 2. secondChannelMultiplied: 1 * (6.25e6 + 1) = 6250001, where adding the
// offset before the multiplication would give about 6250000.745.
INSTANTIATE_TEST_SUITE_P(
    Physical, QvtScalingTest,
    testing::Values(ScalingCase{"fullScaleToBeMultiplied", 0, 0, 1000.0, 0.0, 8388607, -6.25e6},
                    ScalingCase{"fullScaleAsRecorded", 5, 0, 1000.0, 0.0, 8388607, -8388607.0},
                    // -(-2000 / 1000) * (5 + 10)
                    ScalingCase{"offsetBeforeGain", 1, 0, -2000.0, 10.0, 5, 30.0},
                    // 1 * (2 * 0.7450581485102353 + 0.5): the offset is not multiplied
                    ScalingCase{"offsetAfterMultiplication", 0, 0, -1000.0, 0.5, 2,
                                1.9901162970204706},
                    ScalingCase{"secondChannel", 9, 1, 500.0, 0.0, -4, 2.0},
                    ScalingCase{"secondChannelMultiplied", 0, 1, -1000.0, 1.0, 8388607, 6250001.0}),
    [](const testing::TestParamInfo<ScalingCase>& info) { return std::string(info.param.name); });

// Overload: |raw| > 8388592 (0x7FFFF0).
struct OverloadCase {
    const char* name;
    std::int32_t raw;
    bool overloaded;
};

class QvtOverloadTest : public qvttest::QvtFileTest,
                        public testing::WithParamInterface<OverloadCase> {};

TEST_P(QvtOverloadTest, FlagsRawValuesBeyondTheConverterRange) {
    const OverloadCase& c = GetParam();
    QvtRecording recording;
    recording.word0 = 0; // the flag looks at the raw value, not the multiplied one
    // The count sits in sample 1 of channel 0 and in sample 0 of channel 1, so swapped channels or
    // samples would show. With word 0 at 0, 8388593 becomes about 6249989.6, below the limit, so a
    // check made after the multiplication would miss it.
    testsupport::setQvtChannels(recording, {{0, c.raw}, {c.raw, 0}});
    QVT_File reader(writeRecording(recording));
    std::vector<bool> flags;
    reader.fillOverload(0, 0, flags);
    EXPECT_THAT(flags, ElementsAre(false, c.overloaded));
    // The same vector is passed again: the second answer must replace the first two flags, not
    // follow them.
    reader.fillOverload(0, 1, flags);
    EXPECT_THAT(flags, ElementsAre(c.overloaded, false));
}

// The limit is 15 counts below the full scale of 8388607. smallestInt32 is a case of its own
// because its absolute value, 2147483648, does not fit in a signed 32-bit integer: the comparison
// must be made in a wider type or against both signs of the limit.
INSTANTIATE_TEST_SUITE_P(
    RawLimit, QvtOverloadTest,
    testing::Values(OverloadCase{"atLimit", 8388592, false},
                    OverloadCase{"aboveLimit", 8388593, true},
                    OverloadCase{"atNegativeLimit", -8388592, false},
                    OverloadCase{"belowNegativeLimit", -8388593, true},
                    OverloadCase{"smallestInt32", std::numeric_limits<std::int32_t>::min(), true},
                    OverloadCase{"largestInt32", std::numeric_limits<std::int32_t>::max(), true}),
    [](const testing::TestParamInfo<OverloadCase>& info) { return std::string(info.param.name); });

// 1 / rate seconds to the nearest nanosecond: a truncated period would
// drift by up to a nanosecond per sample.
struct SampleTimeCase {
    const char* name;
    std::uint32_t rate;
    std::int64_t nanoseconds;
};

class QvtSampleTimeTest : public qvttest::QvtFileTest,
                          public testing::WithParamInterface<SampleTimeCase> {};

TEST_P(QvtSampleTimeTest, IsTheRoundedPeriodOfTheRate) {
    QvtRecording recording;
    recording.rate = GetParam().rate;
    QVT_File reader(writeRecording(recording));
    EXPECT_EQ(reader.getSampleTime(0).toNanoseconds(), GetParam().nanoseconds);
}

// For 7 samples a second, 1e9 / 7 = 142857142.857 and the expected period is 142857143; for 3,
// 333333333.33 goes down to 333333333. Both cases are needed: truncation would pass the one for 3,
// and rounding up every time would pass the one for 7.
INSTANTIATE_TEST_SUITE_P(Rate, QvtSampleTimeTest,
                         testing::Values(SampleTimeCase{"thousand", 1000, 1'000'000},
                                         SampleTimeCase{"threeRoundedDown", 3, 333'333'333},
                                         SampleTimeCase{"sevenRoundedUp", 7, 142'857'143},
                                         SampleTimeCase{"oneGigahertz", 1'000'000'000, 1}),
                         [](const testing::TestParamInfo<SampleTimeCase>& info) {
                             return std::string(info.param.name);
                         });

// Electrode numbers relative to the origin: A 0, B 1, M 2 + channel,
// N 3 + channel.
struct ElectrodeCase {
    const char* name;
    std::uint64_t channel;
    ElectrodeName electrode;
    // The same for A and B whatever the channel; neighbouring channels share a number, as N of
    // channel 0 and M of channel 1 are both 3.
    unsigned index;
};

class QvtElectrodeTest : public qvttest::QvtFileTest,
                         public testing::WithParamInterface<ElectrodeCase> {};

TEST_P(QvtElectrodeTest, NumbersElectrodesFromTheChannel) {
    const ElectrodeCase& c = GetParam();
    QVT_File reader(writeRecording(QvtRecording{}));
    const GeoSpec geoSpec = reader.getElectrodeSpec(0, c.channel, c.electrode);
    EXPECT_EQ(geoSpec.get_elec_index(), c.index);
    EXPECT_EQ(geoSpec.get_geo_type(), GeoSpec::CoordType::Metric);
    EXPECT_FALSE(geoSpec.get_unused_node());
    EXPECT_FALSE(geoSpec.get_north_hemisphere());
    EXPECT_EQ(geoSpec.get_utm_zone(), 0u);
    EXPECT_EQ(reader.getElectrodeX(0, c.channel, c.electrode), 0.0);
    EXPECT_EQ(reader.getElectrodeY(0, c.channel, c.electrode), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Electrodes, QvtElectrodeTest,
                         testing::Values(ElectrodeCase{"aOfChannel0", 0, ElectrodeName::A, 0},
                                         ElectrodeCase{"aOfChannel1", 1, ElectrodeName::A, 0},
                                         ElectrodeCase{"bOfChannel1", 1, ElectrodeName::B, 1},
                                         ElectrodeCase{"mOfChannel0", 0, ElectrodeName::M, 2},
                                         ElectrodeCase{"mOfChannel1", 1, ElectrodeName::M, 3},
                                         ElectrodeCase{"nOfChannel0", 0, ElectrodeName::N, 3},
                                         ElectrodeCase{"nOfChannel1", 1, ElectrodeName::N, 4}),
                         [](const testing::TestParamInfo<ElectrodeCase>& info) {
                             return std::string(info.param.name);
                         });

using QvtAnswersTest = qvttest::QvtFileTest;

TEST_F(QvtAnswersTest, MarksOneSampleASecondInTheContainerOnly) {
    QvtRecording recording;
    // 2500 samples cover two whole seconds and half of a third, so the last mark, at 2000, opens a
    // second that the recording does not complete.
    testsupport::setQvtChannels(
        recording, {std::vector<std::int32_t>(2500, 1), std::vector<std::int32_t>(2500, 2)});
    QVT_File reader(writeRecording(recording));
    const SignalCoreContainer container = reader.getDataContainer(0);
    ASSERT_EQ(container.getNSample(), 2500u);
    std::vector<std::uint64_t> marked;
    for (std::uint64_t j = 0; j < container.getNSample(); ++j)
        if (container.getPPS(j))
            marked.push_back(j);
    // The marks count from the first sample of the recording, 1000 samples apart, which is one
    // second at the default rate.
    EXPECT_THAT(marked, ElementsAre(0u, 1000u, 2000u));
    std::vector<bool> pps;
    // fillPPS gives one flag per sample as well, but none set: a caller that needs the marks has
    // to take them from the container.
    reader.fillPPS(0, pps);
    EXPECT_EQ(pps, std::vector<bool>(2500, false));
}

TEST_F(QvtAnswersTest, TellsTheUnitAndTheTimesOfItsOneStart) {
    QvtRecording recording;
    // The user serial number is the low 16 bits of word 0: 0x12345 & 0xFFFF = 0x2345. The bit
    // above them must not reach it, and the serial number stays 0.
    recording.word0 = 0x12345;
    recording.start = 1'000'000;
    QVT_File reader(writeRecording(recording));
    EXPECT_EQ(reader.getType(), DeviceType_t::Qvt);
    EXPECT_EQ(reader.getSerialNumber(), 0u);
    EXPECT_EQ(reader.getUserSerialNumber(), 0x2345u);
    EXPECT_THAT(reader.getNStart(), ElementsAre(0u));
    EXPECT_EQ(reader.getNStarts(), 1u);
    EXPECT_THAT(reader.getNChannel(0), ElementsAre(0u, 1u));
    EXPECT_EQ(reader.getNChannels(0), 2u);
    EXPECT_EQ(reader.getNsample(0), 4u);
    EXPECT_EQ(reader.getStartTime(0), HighPrecisionTime::fromBrasqueTimestamp(1'000'000, 0));
    // The file holds one start, whatever start is asked for.
    EXPECT_EQ(reader.getNsample(3), 4u);
    EXPECT_EQ(reader.getStartTime(3), reader.getStartTime(0));
}

TEST_F(QvtAnswersTest, GivesEachChannelItsOwnGainAndOffset) {
    QvtRecording recording;
    recording.gain0 = 1.5;
    recording.offset0 = -2.0;
    recording.gain1 = 2.5;
    recording.offset1 = 3.0;
    QVT_File reader(writeRecording(recording));
    EXPECT_EQ(reader.getGain(0, 0), 1.5);
    EXPECT_EQ(reader.getOffset(0, 0), -2.0);
    EXPECT_EQ(reader.getGain(0, 1), 2.5);
    EXPECT_EQ(reader.getOffset(0, 1), 3.0);
    EXPECT_THROW(reader.getGain(0, 2), std::out_of_range);
    EXPECT_THROW(reader.getOffset(0, 2), std::out_of_range);
}

TEST_F(QvtAnswersTest, AnswersWhatTheUnitDoesNotRecordWithFixedValues) {
    QVT_File reader(writeRecording(QvtRecording{}));
    // No finite voltage exceeds this maximum, so a comparison with it never reports one out of
    // range.
    EXPECT_EQ(reader.getMaxRxV(0, 0), std::numeric_limits<double>::max());
    EXPECT_TRUE(reader.isV(0, 1));
    EXPECT_FALSE(reader.isMNused(0, 0));
    EXPECT_FALSE(reader.isABused(0, 0));
    EXPECT_FALSE(reader.isGapFiller(0, 0));
    EXPECT_EQ(reader.getGainIndex(0, 0), 0u);
    EXPECT_EQ(reader.getRsCheck(0, 0), 0.0);
    EXPECT_EQ(reader.getNInjection(0), -1);
    EXPECT_FALSE(reader.isGpsEnabled(0));
    EXPECT_EQ(reader.getScriptCmdIndex(0), 0u);
    EXPECT_EQ(reader.getRxBat(0), 0.0);
    EXPECT_EQ(reader.getGpsX(0), 0.0);
    EXPECT_FALSE(reader.hasSexagesimalGpsLatLong());
    EXPECT_FALSE(reader.isTxUsed(0));
    EXPECT_EQ(reader.getElectrodeDisposition(0), ElectrodeDisposition::Unknown);
    const GeoSpec gps = reader.getGpsSpec(0);
    EXPECT_EQ(gps.get_geo_type(), GeoSpec::CoordType::LatLong);
    EXPECT_EQ(gps.get_elec_index(), 0u);
    EXPECT_FALSE(gps.get_north_hemisphere());
}

// Only channels 0 and 1 have a gain and an offset: a third channel is
// stored and flagged, but has no physical value.
TEST_F(QvtAnswersTest, KeepsAThirdChannelWithoutPhysicalValues) {
    QvtRecording recording;
    // Sample 1 of channel 2 is one count beyond the overload limit, so the flag proves that the
    // third channel's raw values are kept.
    testsupport::setQvtChannels(recording, {{1, 2}, {3, 4}, {5, 8388593}});
    QVT_File reader(writeRecording(recording));
    EXPECT_EQ(reader.getNChannels(0), 3u);
    EXPECT_THAT(reader.getNChannel(0), ElementsAre(0u, 1u, 2u));
    std::vector<bool> flags;
    reader.fillOverload(0, 2, flags);
    EXPECT_THAT(flags, ElementsAre(false, true));
    std::vector<double> values;
    reader.fillData(0, 1, values);
    EXPECT_THAT(values, ElementsAre(3.0, 4.0));
    EXPECT_THROW(reader.fillData(0, 2, values), std::out_of_range);
    // The container converts the channels together, so a third channel makes it fail as a whole,
    // although channels 0 and 1 could be converted. Callers with more than two channels have to
    // use fillData channel by channel.
    EXPECT_THROW(reader.getDataContainer(0), std::out_of_range);
    // fillOverload needs no gain, so its limit is the number of stored channels, 3 here, not the
    // two with a gain.
    EXPECT_THROW(reader.fillOverload(0, 3, flags), std::out_of_range);
}

} // namespace
