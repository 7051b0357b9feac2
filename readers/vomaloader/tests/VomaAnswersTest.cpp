// What a VOMA reader answers: physical values from the scale words, gains,
// PPS marks, times, unit numbers, status readings and electrode positions.
#include "readers/vomaloader/VOMA_File.h"
#include "readers/vomaloader/tests/VomaTestSupport.h"

#include <cstdint>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testsupport::VomaRecording;

// Channel 0: r * W104 / (W112 * 1000); channel 1: r * W108 / (W116 * 1000).
struct ScalingCase {
    // Ends up in the test's name, where GoogleTest accepts only letters, digits and underscores.
    const char* name;
    std::uint64_t channel;
    std::int32_t w104;
    std::int32_t w108;
    std::int32_t w112;
    std::int32_t w116;
    std::int32_t raw;
    double expected;
};

class VomaScalingTest : public vomatest::VomaFileTest,
                        public testing::WithParamInterface<ScalingCase> {};

TEST_P(VomaScalingTest, ScalesRawCountsWithTheChannelsWords) {
    const ScalingCase& c = GetParam();
    VomaRecording recording;
    recording.w104 = c.w104;
    recording.w108 = c.w108;
    recording.w112 = c.w112;
    recording.w116 = c.w116;
    // Both channels hold the same count, so only the scale words can tell them apart; the zero
    // pair makes two samples.
    testsupport::setVomaChannels(recording, {c.raw, 0}, {c.raw, 0});
    VOMA_File reader(writeRecording(recording));
    std::vector<double> values;
    reader.fillData(0, c.channel, values);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_DOUBLE_EQ(values[0], c.expected);
    EXPECT_DOUBLE_EQ(reader.getDataContainer(0).getData(0, c.channel), c.expected);
}

// The first two cases give the other channel's words the ratio 9 / 7, so taking the wrong words
// would yield about 1.29 instead of 0.5. The negative case is 4 * -5 / (2 * 1000) = -0.01.
INSTANTIATE_TEST_SUITE_P(
    Physical, VomaScalingTest,
    testing::Values(ScalingCase{"channel0", 0, 2, 9, 4, 7, 1000, 0.5},
                    ScalingCase{"channel1", 1, 9, 3, 7, 6, 1000, 0.5},
                    ScalingCase{"negativeScale", 0, -5, 1, 2, 1, 4, -0.01},
                    // r * W104 is beyond 32 bits
                    ScalingCase{"largestRawTimesThousand", 0, 1000, 1, 1, 1,
                                std::numeric_limits<std::int32_t>::max(), 2147483647.0}),
    [](const testing::TestParamInfo<ScalingCase>& info) { return std::string(info.param.name); });

// Marks from the rate: in the container when the PPS word is 0, in fillPPS
// when it is not positive.
struct PpsCase {
    const char* name;
    std::int32_t ppsWord;
    // Expected of getDataContainer, which marks for a word of 0 alone.
    bool containerMarks;
    // Expected of fillPPS, which marks for 0 and below.
    bool fillMarks;
};

class VomaPpsTest : public vomatest::VomaFileTest, public testing::WithParamInterface<PpsCase> {
protected:
    // Turns the flags into the list of marked positions, so a failure prints sample numbers; the
    // vector's length is lost on the way.
    static std::vector<std::uint64_t> marked(const std::vector<bool>& flags) {
        std::vector<std::uint64_t> positions;
        for (std::size_t j = 0; j < flags.size(); ++j)
            if (flags[j])
                positions.push_back(j);
        return positions;
    }
};

TEST_P(VomaPpsTest, MarksEverySecondFromTheRateAsThePpsWordSays) {
    const PpsCase& c = GetParam();
    // 250 samples at 100 per second hold marks at 0, 100 and 200; the next, 300, lies past the
    // end.
    VomaRecording recording = vomatest::countingPairs(250);
    recording.rate = 100;
    recording.ppsWord = c.ppsWord;
    VOMA_File reader(writeRecording(recording));
    const std::vector<std::uint64_t> everySecond = {0, 100, 200};
    const std::vector<std::uint64_t> none;

    const SignalCoreContainer container = reader.getDataContainer(0);
    std::vector<bool> containerFlags(container.getNSample());
    for (std::uint64_t j = 0; j < container.getNSample(); ++j)
        containerFlags[j] = container.getPPS(j);
    EXPECT_EQ(marked(containerFlags), c.containerMarks ? everySecond : none);
    std::vector<bool> flags;
    reader.fillPPS(0, flags);
    // The length needs its own check, because marked drops unmarked samples and could give the
    // same list for a shorter vector.
    EXPECT_EQ(flags.size(), 250u);
    EXPECT_EQ(marked(flags), c.fillMarks ? everySecond : none);
}

// The word -1 is the case that separates the two paths: the container tests for 0, fillPPS for
// above 0.
INSTANTIATE_TEST_SUITE_P(PpsWord, VomaPpsTest,
                         testing::Values(PpsCase{"zero", 0, true, true},
                                         PpsCase{"negative", -1, false, true},
                                         PpsCase{"positive", 1, false, false}),
                         [](const testing::TestParamInfo<PpsCase>& info) {
                             return std::string(info.param.name);
                         });

// M and N lie at x = the serial number and y = channel (M) or channel + 1
// (N); A and B at the origin. The electrode numbers are those of the QVT
// reader.
struct ElectrodeCase {
    const char* name;
    std::uint64_t channel;
    ElectrodeName electrode;
    double x;
    double y;
    // The electrode number expected in the GeoSpec: in these cases 0 for A, 1 for B, 2 + channel
    // for M and 3 + channel for N.
    unsigned index;
};

class VomaElectrodeTest : public vomatest::VomaFileTest,
                          public testing::WithParamInterface<ElectrodeCase> {};

TEST_P(VomaElectrodeTest, PlacesTheDipoleByChannel) {
    const ElectrodeCase& c = GetParam();
    // The encoder's default recording carries the serial number 3456, the x that the table expects
    // for M and N.
    VOMA_File reader(writeRecording(VomaRecording{}));
    EXPECT_EQ(reader.getElectrodeX(0, c.channel, c.electrode), c.x);
    EXPECT_EQ(reader.getElectrodeY(0, c.channel, c.electrode), c.y);
    EXPECT_EQ(reader.getElectrodeZ(0, c.channel, c.electrode), 0.0);
    EXPECT_EQ(reader.getElectrodeDepth(0, c.channel, c.electrode), 0.0);
    EXPECT_EQ(reader.getElectrodeRawX(0, c.channel, c.electrode), c.x);
    const GeoSpec geoSpec = reader.getElectrodeSpec(0, c.channel, c.electrode);
    EXPECT_EQ(geoSpec.get_elec_index(), c.index);
    EXPECT_EQ(geoSpec.get_geo_type(), GeoSpec::CoordType::Metric);
}

// N of channel 0 and M of channel 1 are one and the same electrode: both lie at y = 1 and have
// number 3.
INSTANTIATE_TEST_SUITE_P(
    Positions, VomaElectrodeTest,
    testing::Values(ElectrodeCase{"aOfChannel0", 0, ElectrodeName::A, 0.0, 0.0, 0},
                    ElectrodeCase{"bOfChannel1", 1, ElectrodeName::B, 0.0, 0.0, 1},
                    ElectrodeCase{"mOfChannel0", 0, ElectrodeName::M, 3456.0, 0.0, 2},
                    ElectrodeCase{"nOfChannel0", 0, ElectrodeName::N, 3456.0, 1.0, 3},
                    ElectrodeCase{"mOfChannel1", 1, ElectrodeName::M, 3456.0, 1.0, 3},
                    ElectrodeCase{"nOfChannel1", 1, ElectrodeName::N, 3456.0, 2.0, 4}),
    [](const testing::TestParamInfo<ElectrodeCase>& info) { return std::string(info.param.name); });

struct SampleTimeCase {
    const char* name;
    std::int32_t rate;
    // The period 1e9 / rate, rounded to the nearest whole nanosecond.
    std::int64_t nanoseconds;
};

class VomaSampleTimeTest : public vomatest::VomaFileTest,
                           public testing::WithParamInterface<SampleTimeCase> {};

TEST_P(VomaSampleTimeTest, IsTheRoundedPeriodOfTheRate) {
    VomaRecording recording;
    recording.rate = GetParam().rate;
    VOMA_File reader(writeRecording(recording));
    EXPECT_EQ(reader.getSampleTime(0).toNanoseconds(), GetParam().nanoseconds);
}

// 1e9 / 3 = 333333333.33 goes down and 1e9 / 7 = 142857142.86 goes up, so cutting off the fraction
// would pass the first and fail the second.
INSTANTIATE_TEST_SUITE_P(Rate, VomaSampleTimeTest,
                         testing::Values(SampleTimeCase{"hundred", 100, 10'000'000},
                                         SampleTimeCase{"threeRoundedDown", 3, 333'333'333},
                                         SampleTimeCase{"sevenRoundedUp", 7, 142'857'143}),
                         [](const testing::TestParamInfo<SampleTimeCase>& info) {
                             return std::string(info.param.name);
                         });

using VomaAnswersTest = vomatest::VomaFileTest;

TEST_F(VomaAnswersTest, TakesTheGainFromItsOwnWords) {
    VomaRecording recording;
    // W104 and W112 scale channel 0's samples and also form channel 1's gain, so the four words
    // are all different and a mix-up changes a quotient. Both quotients are exact in binary, which
    // lets EXPECT_EQ compare them.
    recording.w100 = 9;
    recording.w108 = 4;
    recording.w104 = 3;
    recording.w112 = 12;
    VOMA_File reader(writeRecording(recording));
    EXPECT_EQ(reader.getGain(0, 0), 2.25); // W100 / W108
    EXPECT_EQ(reader.getGain(0, 1), 0.25); // W104 / W112
    EXPECT_EQ(reader.getOffset(0, 0), 0.0);
    // Without the channel check, channel 2 would read the words at offsets 108 and 116 and give a
    // number.
    EXPECT_THROW(reader.getGain(0, 2), std::out_of_range);

    recording.w104 = 1000; // scales channel 0's samples, not its gain
    recording.w112 = 1;
    VOMA_File rescaled(writeRecording(recording, "rescaled.vom"));
    // Were the gain formed from the sample words, it would now be 1000.
    EXPECT_EQ(rescaled.getGain(0, 0), 2.25);
}

TEST_F(VomaAnswersTest, TellsTheUnitAndTheTimesOfItsOneStart) {
    VomaRecording recording;
    recording.start = 1'700'000'123;
    VOMA_File reader(writeRecording(recording));
    EXPECT_EQ(reader.getType(), DeviceType_t::Voma);
    EXPECT_EQ(reader.getSerialNumber(), 3456u);
    EXPECT_EQ(reader.getUserSerialNumber(), 12u);
    EXPECT_THAT(reader.getNStart(), ElementsAre(0u));
    EXPECT_THAT(reader.getNChannel(0), ElementsAre(0u, 1u));
    EXPECT_EQ(reader.getNChannels(0), 2u);
    EXPECT_EQ(reader.getNsample(0), 4u);
    EXPECT_EQ(reader.getStartTime(0), HighPrecisionTime(1'700'000'123, 0));
    // The start index is ignored, so 5 answers like 0 and does not throw.
    EXPECT_EQ(reader.getStartTime(5), reader.getStartTime(0));

    // The seconds are signed: read as unsigned, -5 would be 4294967291, a time in 2106.
    recording.start = -5; // before 1970
    VOMA_File early(writeRecording(recording, "early.vom"));
    EXPECT_EQ(early.getStartTime(0), HighPrecisionTime(-5, 0));
}

TEST_F(VomaAnswersTest, ReportsTheRecordedStatusReadings) {
    VomaRecording recording;
    // An integer mean of 120 and 121 would lose the half.
    recording.battery = {120, 121};
    // The sum 4294967294 exceeds 32 bits, so the mean is right only if the readings are added in a
    // wider type.
    recording.temperature = {std::numeric_limits<std::int32_t>::max(),
                             std::numeric_limits<std::int32_t>::max()};
    VOMA_File reader(writeRecording(recording));
    EXPECT_EQ(reader.getRxBat(0), 120.5);
    EXPECT_EQ(reader.getTxBat(0), 120.5);
    // The mean of two readings, whatever their size.
    EXPECT_EQ(reader.getRxTemp(0), 2147483647.0);
    EXPECT_EQ(reader.getTxTemp(0), 2147483647.0);
    EXPECT_EQ(reader.getGpsX(0), 300'000.0);   // byte 160
    EXPECT_EQ(reader.getGpsY(0), 4'500'000.0); // byte 156
    EXPECT_EQ(reader.getGpsZ(0), 250.0);
    // The two resistances differ, so that reading the wrong channel's word shows.
    EXPECT_EQ(reader.getRsCheck(0, 0), 1500.0);
    EXPECT_EQ(reader.getRsCheck(0, 1), 2500.0);
    EXPECT_THROW(reader.getRsCheck(0, 2), std::out_of_range);
    EXPECT_EQ(reader.getScriptCmdIndex(0), 9u);
    EXPECT_TRUE(reader.isGpsEnabled(0));
    EXPECT_TRUE(reader.isMNused(0, 0));
    EXPECT_TRUE(reader.isV(0, 0));
}

TEST_F(VomaAnswersTest, AnswersTheRestAsTheQvtReaderDoes) {
    VOMA_File reader(writeRecording(VomaRecording{}));
    // VOMA_File overrides none of the methods asked here, so the answers are inherited ones and a
    // change to them in a base class shows up in this test.
    EXPECT_EQ(reader.getMaxRxV(0, 0), std::numeric_limits<double>::max());
    EXPECT_EQ(reader.getNInjection(0), -1);
    EXPECT_FALSE(reader.isABused(0, 0));
    EXPECT_FALSE(reader.isGapFiller(0, 0));
    EXPECT_EQ(reader.getGainIndex(0, 0), 0u);
    EXPECT_EQ(reader.getTxCurrent(0), 0.0);
    EXPECT_FALSE(reader.hasSexagesimalGpsLatLong());
    EXPECT_EQ(reader.getGpsSpec(0).get_geo_type(), GeoSpec::CoordType::LatLong);
    EXPECT_EQ(reader.getGmtOffset(0), 0);
}

TEST_F(VomaAnswersTest, FlagsRawValuesBeyondTheConverterRange) {
    VomaRecording recording;
    // The limit itself, 8388592, is still in range on both sides; one count more is flagged. The
    // smallest int32 has no positive counterpart in 32 bits, so a check that took its absolute
    // value there would go wrong.
    testsupport::setVomaChannels(recording, {8388592, 8388593, -8388593},
                                 {std::numeric_limits<std::int32_t>::min(), 0, -8388592});
    VOMA_File reader(writeRecording(recording));
    std::vector<bool> flags;
    reader.fillOverload(0, 0, flags);
    EXPECT_THAT(flags, ElementsAre(false, true, true));
    // The same vector is passed again: the new flags must replace the old ones, not follow them.
    reader.fillOverload(0, 1, flags);
    EXPECT_THAT(flags, ElementsAre(true, false, false));
    // fillOverload checks the channel itself, fillData through physicalValues; both must refuse
    // channel 2.
    EXPECT_THROW(reader.fillOverload(0, 2, flags), std::out_of_range);
    std::vector<double> values;
    EXPECT_THROW(reader.fillData(0, 2, values), std::out_of_range);
}

} // namespace
