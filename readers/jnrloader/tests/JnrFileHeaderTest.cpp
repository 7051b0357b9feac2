/*
 * Decodes header blocks from memory and checks both the stored fields and the values
 * JNR_FileHeader derives from them. The version word selects a short or a long layout, so the
 * first tests compare the same block contents under both. Later ones cover the block sizes,
 * truncated input and the channel limits, then the recording time raised by cycles and the sample
 * period chosen from several fields. Tests set only the fields they need on a default block,
 * encode it and read it back through a string stream.
 */
#include "platform/exceptions/MessageException.h"
#include "readers/jnrloader/JNR_FileHeader.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/readerfiles/jnr/JnrEncoder.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace jnrfiles;

// Exceptions from the constructor pass straight through, so a test can wrap this call to check a
// refusal.
JNR_FileHeader readHeader(const JnrHeaderBlock& block) {
    std::istringstream in(encodeJnrHeaderBlock(block));
    return JNR_FileHeader(in);
}

// A block with a distinct value in every field.
JnrHeaderBlock distinctBlock(std::uint32_t version) {
    JnrHeaderBlock block;
    block.version = version;
    block.recorderType = 7;
    block.date = 0x12345678;
    block.trigOffset = 99;
    block.serial = 4321;
    block.userSerial = 65;
    // The texts of 16 and 32 characters are expected back in full, without a lost last character.
    block.directory = "0123456789ABCDEF";
    block.fileName = "FILE_NAME_OF_THIRTY_TWO_BYTES_!!";
    block.config.time = 800;
    block.config.storedChannels = 5;
    block.sequence.quadripoles = 17;
    // Values depend on the index, so a reader that mixed up two channels or shifted an array would
    // be noticed.
    for (std::size_t i = 0; i < 20; ++i) {
        block.quadrupoles[i].electrodes[3].y = 1000.0 + static_cast<double>(i);
        block.quadrupoles[i].gapFiller = i % 2 == 1;
        block.rsCheck[i] = 0.5 + static_cast<double>(i);
        block.inputRange[i] = static_cast<std::uint8_t>(i % 3);
        block.gainIndex[i] = static_cast<std::uint8_t>(40 + i);
        block.gain[i] = 2.0 + static_cast<double>(i);
        block.offset[i] = -3.0 - static_cast<double>(i);
    }
    block.grid.orientation = 33.0;
    block.grid.localY = -4.0;
    block.txIn = 1234.5;
    block.txVab = 456.25;
    block.txBattery = 12.5f;
    block.txTemperature = 31.5f;
    block.rxBattery = 11.75f;
    block.rxTemperature = -5.25f;
    // Sets the highest and the lowest bit of the 64-bit status. Only the long block is expected to
    // report an alarm from it.
    block.status = 0x8000000000000001;
    block.gmtOffset = -7200;
    block.txStatus.regI = 0xA5;
    block.type2.fileNumber = 0xBEEF;
    block.recordingTime = 3600;
    block.requests.vmnRequest = 5;
    block.txVersion = 20017;
    block.preciseCounter = 31250;
    return block;
}

// Holds for both layouts, so only fields that a short block also carries belong here. The expected
// numbers repeat those of distinctBlock and must change with them.
void expectCommonFields(const JNR_FileHeader& header) {
    EXPECT_EQ(header.get_OM_type(), 7u);
    EXPECT_EQ(header.get_date_time(), 0x12345678u);
    EXPECT_EQ(header.get_trig_offset(), 99u);
    EXPECT_EQ(header.get_serial(), 4321);
    EXPECT_EQ(header.get_user_serial(), 65);
    EXPECT_EQ(header.get_directory(), "0123456789ABCDEF");
    EXPECT_EQ(header.get_file_name(), "FILE_NAME_OF_THIRTY_TWO_BYTES_!!");
    EXPECT_EQ(header.get_measure_config().get_time(), 800u);
    EXPECT_EQ(header.get_measure_config().get_n_channel(), 5u);
    for (std::size_t i = 0; i < 20; ++i) {
        EXPECT_EQ(header.get_quadrupoles(i).get_geo(3).get_y(), 1000.0 + static_cast<double>(i));
        EXPECT_EQ(header.get_quadrupoles(i).get_spec().get_gap_filler(), i % 2 == 1);
        EXPECT_EQ(header.get_rs_check(i), 0.5 + static_cast<double>(i));
        EXPECT_EQ(header.get_input_voltage(i), i % 3);
        // get_gain returns the stored index byte, here 40 to 59. The similarly named getGain
        // returns the floating-point gain, which only a long block supplies.
        EXPECT_EQ(header.get_gain(i), 40 + i);
    }
    EXPECT_EQ(header.get_grid().get_orientation(), 33.0);
    EXPECT_EQ(header.get_grid().get_local_y(), -4.0);
    EXPECT_EQ(header.get_tx_in(), 1234.5);
    EXPECT_EQ(header.get_tx_vab(), 456.25);
    EXPECT_EQ(header.get_tx_bat(), 12.5f);
    EXPECT_EQ(header.get_tx_temperature(), 31.5f);
    EXPECT_EQ(header.get_rx_bat(), 11.75f);
    EXPECT_EQ(header.get_rx_temperature(), -5.25f);
    EXPECT_EQ(header.get_gmt_offset(), -7200);
    EXPECT_EQ(header.get_tx_status().statRegI(), 0xA5);
    EXPECT_EQ(header.get_type2_settings().get_file_number(), 0xBEEF);
    EXPECT_EQ(header.get_recording_time(), 3600u);
    // This value is set among the block's requests but read through the type 2 settings.
    EXPECT_EQ(header.get_type2_settings().get_vmn_request(), 5);
}

// Fields that only the long layout has read as zero, although distinctBlock gives them other
// values: the quadripole count is 0 here and 17 in the long block.
TEST(JnrFileHeader, ShortBlockReadsItsFieldsAndHasNoLongOnes) {
    const JNR_FileHeader header = readHeader(distinctBlock(s_short_version));
    EXPECT_FALSE(header.is_long());
    expectCommonFields(header);
    EXPECT_EQ(header.get_measure_config().getNQuadripole(), 0);
    for (std::size_t i = 0; i < 20; ++i) {
        EXPECT_EQ(header.getGain(i), 0.0);
        EXPECT_EQ(header.getOffset(i), 0.0);
    }
    EXPECT_FALSE(header.get_status().hasAlarm());
    EXPECT_EQ(header.getTxVersion(), 0u);
    EXPECT_EQ(header.get_precise_counter(), 0u);
}

TEST(JnrFileHeader, LongBlockReadsEveryField) {
    // The second argument of jnrVersion comes back as the firmware number, and the resulting
    // version selects the long layout.
    const JNR_FileHeader header = readHeader(distinctBlock(jnrVersion(0x12, 10200)));
    EXPECT_TRUE(header.is_long());
    EXPECT_EQ(header.get_firmware(), 10200u);
    expectCommonFields(header);
    EXPECT_EQ(header.get_measure_config().getNQuadripole(), 17);
    for (std::size_t i = 0; i < 20; ++i) {
        EXPECT_EQ(header.getGain(i), 2.0 + static_cast<double>(i));
        EXPECT_EQ(header.getOffset(i), -3.0 - static_cast<double>(i));
    }
    EXPECT_TRUE(header.get_status().hasAlarm());
    EXPECT_EQ(header.getTxVersion(), 20017u);
    EXPECT_EQ(header.get_precise_counter(), 31250u);
}

TEST(JnrFileHeader, LongBlockDecodesTheConfigurationWithItsFirmware) {
    JnrHeaderBlock block;
    block.version = jnrVersion(0x10, 10107);
    // 33 is 100001 in binary, so it survives only if the sixth bit is kept; without that bit it
    // reads as 1.
    block.config.electrodeArray = 33; // six bits only from firmware 10107
    EXPECT_EQ(static_cast<int>(readHeader(block).get_measure_config().get_electrode_dispo()), 33);
    block.version = s_short_version; // the short block decodes with firmware 0
    EXPECT_EQ(static_cast<int>(readHeader(block).get_measure_config().get_electrode_dispo()), 1);
}

// Pairs a version word with the stream position expected once the block has been read.
struct BlockSizeCase {
    std::uint32_t version;
    std::streamoff size;
};

class JnrHeaderBlockSize : public ::testing::TestWithParam<BlockSizeCase> {};

TEST_P(JnrHeaderBlockSize, LeavesTheStreamAtTheEndOfTheBlock) {
    JnrHeaderBlock block;
    block.version = GetParam().version;
    // The tag behind the block keeps the stream going past its end, so a reader that took too many
    // bytes would show up as a larger position.
    std::istringstream in(encodeJnrHeaderBlock(block) + jnrTag(3));
    const JNR_FileHeader header(in);
    EXPECT_EQ(in.tellg(), GetParam().size);
}

// The layout changes between 0x10000001 and 0x10000002. The top value 0xFFFFFFFF also counts as
// long, so the comparison must be unsigned.
INSTANTIATE_TEST_SUITE_P(Versions, JnrHeaderBlockSize,
                         ::testing::Values(BlockSizeCase{0, 4092}, BlockSizeCase{0x10000001, 4092},
                                           BlockSizeCase{0x10000002, 6140},
                                           BlockSizeCase{0xFFFFFFFF, 6140}));

TEST(JnrFileHeader, CutInsideTheFieldsCannotBeRead) {
    for (const std::uint32_t version : {s_short_version, s_first_long_version}) {
        JnrHeaderBlock block;
        block.version = version;
        const std::string bytes = encodeJnrHeaderBlock(block);
        // The fields end before the block does: at 3916 of 4092 bytes in the short layout and at
        // 4464 of 6140 in the long one. Input that stops exactly there is accepted, one byte less
        // is not.
        const std::size_t fieldsEnd = version == s_short_version ? 3916 : 4464;
        for (const std::size_t cut :
             {std::size_t{0}, std::size_t{3}, std::size_t{68}, std::size_t{211}, fieldsEnd - 1}) {
            std::istringstream in(bytes.substr(0, cut));
            expectMessage<std::runtime_error>([&] { JNR_FileHeader header(in); },
                                              "error reading file");
        }
        std::istringstream whole(bytes.substr(0, fieldsEnd));
        EXPECT_NO_THROW(JNR_FileHeader header(whole)) << version;
    }
}

// The current channel counts towards the limit of 20. Twenty stored channels pass alone, but
// layout 3 adds one and makes 21, which the constructor refuses.
TEST(JnrFileHeader, ConfigurationOfMoreChannelsThanARecordHoldsIsRefused) {
    JnrHeaderBlock block;
    block.config.storedChannels = 20;
    EXPECT_NO_THROW(readHeader(block));
    block.config.channelLayout = 3; // 20 + the current channel
    expectMessage<std::logic_error>([&] { readHeader(block); },
                                    "corrupted file : configuration of more than 20 channels");
}

// Zero selects 15,000,000 and a non-zero byte 6,000,000, shown with both 1 and 255. Channel 2 is
// left at its default and gets the wide scale.
TEST(JnrFileHeader, FullScaleFollowsTheInputRangeByte) {
    JnrHeaderBlock block;
    block.inputRange[0] = 0;
    block.inputRange[1] = 1;
    block.inputRange[19] = 255;
    const JNR_FileHeader header = readHeader(block);
    EXPECT_EQ(header.get_max_rx(0), 15'000'000.0);
    EXPECT_EQ(header.get_max_rx(1), 6'000'000.0);
    EXPECT_EQ(header.get_max_rx(19), 6'000'000.0);
    EXPECT_EQ(header.get_all_max_rx()[1], 6'000'000.0);
    EXPECT_EQ(header.get_all_max_rx()[2], 15'000'000.0);
}

// Layout 4 adds the current channel to the stored capacity, turning 31 into 32.
TEST(JnrFileHeader, ChannelCapacityCountsTheCurrentChannel) {
    JnrHeaderBlock block;
    block.type2.channelCapacity = 31;
    EXPECT_EQ(readHeader(block).get_max_channel(), 31u);
    block.config.channelLayout = 4;
    EXPECT_EQ(readHeader(block).get_max_channel(), 32u);
}

TEST(JnrFileHeader, IndexesOfTwentyOrMoreAreOutOfRange) {
    const JNR_FileHeader header = readHeader({});
    // Collects the indexed getters so that they share one check. The lambdas refer to the local
    // header, which outlives the loop.
    const std::vector<std::function<void()>> calls = {
        [&] { header.get_rs_check(20); },    [&] { header.get_input_voltage(20); },
        [&] { header.get_gain(20); },        [&] { header.get_max_rx(20); },
        [&] { header.get_quadrupoles(20); }, [&] { header.getGain(20); },
        [&] { header.getOffset(20); }};
    for (const auto& call : calls)
        expectMessage<std::out_of_range>(call, "invalid array<T, N> subscript");
}

// --- the cycle rule ----------------------------------------------------------

struct CycleCase {
    const char* label;
    std::uint32_t count;
    std::uint16_t durationMs;
    std::uint8_t mode;
    // The recording time written in the block, in seconds; the result never falls below it in
    // these cases.
    std::uint32_t stored;
    // Expected result. It is 64 bits wide because the cycles can exceed what the 32-bit stored
    // field holds.
    std::uint64_t recordingTime;
};

class JnrCycleRule : public ::testing::TestWithParam<CycleCase> {};

// The result is the larger of the stored time and the time the cycles take. Modes 0 and 2 use K
// once, modes 1 and 3 use it twice, and mode 4 leaves the stored time alone.
TEST_P(JnrCycleRule, RaisesTheRecordingTimeToTheCycles) {
    const CycleCase& c = GetParam();
    JnrHeaderBlock block;
    block.cycleCount = c.count;
    block.requests.cycleDurationMs = c.durationMs;
    block.type2.cycleMode = c.mode;
    block.recordingTime = c.stored;
    EXPECT_EQ(readHeader(block).get_recording_time(), c.recordingTime);
}

// With 8 cycles of 4000 ms, K is 10 * 4000 / 1000 = 40, doubled to 80 in modes 1 and 3. Seconds
// are truncated before doubling: the last case has K = 281,470,681,677, and doubling first would
// end in 355 instead of 354. The count plus two is a 32-bit sum, so 0xFFFFFFFE wraps to 0 and the
// stored 5 remains.
INSTANTIATE_TEST_SUITE_P(
    Cycles, JnrCycleRule,
    ::testing::Values(
        // K = (C + 2) * duration / 1000.
        CycleCase{"DoubledModeOne", 8, 4000, 1, 50, 80},
        CycleCase{"DoubledModeThree", 8, 4000, 3, 50, 80},
        CycleCase{"ModeZeroBelowStored", 8, 4000, 0, 50, 50},
        CycleCase{"ModeTwo", 8, 4000, 2, 10, 40},
        CycleCase{"OtherModeGivesNothing", 8, 4000, 4, 10, 10},
        CycleCase{"NoCycles", 0, 4000, 1, 50, 50}, CycleCase{"TruncatedSeconds", 1, 999, 0, 0, 2},
        CycleCase{"CountPlusTwoWraps", 0xFFFFFFFE, 60000, 0, 5, 5},
        CycleCase{"BeyondThirtyTwoBits", 0xFFFFFFFD, 65535, 1, 0, 562'941'363'354}),
    [](const auto& info) { return std::string(info.param.label); });

// --- the sample period -------------------------------------------------------

struct PeriodCase {
    const char* label;
    std::uint32_t recorderType;
    std::uint16_t samplingTimeMs;
    std::uint16_t samplingFreq;
    std::uint8_t code;
    std::int64_t periodNs; // or, with an error, 0
    // Null when a period is expected, otherwise the text of the exception.
    const char* error;
};

class JnrSamplePeriod : public ::testing::TestWithParam<PeriodCase> {};

// Recorder type 2 takes its sampling time if that is non-zero, then its frequency if that is
// non-zero, and finally the rate code. The other type tried here goes straight to the code.
TEST_P(JnrSamplePeriod, FollowsTheRecorderTypeAndTheCode) {
    const PeriodCase& c = GetParam();
    JnrHeaderBlock block;
    block.recorderType = c.recorderType;
    block.type2.samplingTimeMs = c.samplingTimeMs;
    block.type2.samplingFreq = c.samplingFreq;
    block.config.samplingRate = c.code;
    // Reading stays outside the exception checks: a header without a usable period still loads,
    // and the error appears only when get_sampling is called.
    const JNR_FileHeader header = readHeader(block);
    if (c.error == nullptr) {
        EXPECT_EQ(header.get_sampling().toNanoseconds(), c.periodNs);
    } else if (c.recorderType == 2) {
        // The exception type differs by cause: a type 2 frequency that does not divide evenly
        // gives a logic_error, a code without a period a MessageException.
        expectMessage<std::logic_error>([&] { header.get_sampling(); }, c.error);
    } else {
        expectMessage<MessageException>([&] { header.get_sampling(); }, c.error);
    }
}

// The frequency divides 1,000,000 ns: 2 gives 500,000 and 62500 gives 16, while 3 leaves a
// remainder and is refused. Codes 1 to 13 map to periods from 10 s down to 1 ms; 0, 14 and 15 have
// none.
INSTANTIATE_TEST_SUITE_P(
    Periods, JnrSamplePeriod,
    ::testing::Values(
        PeriodCase{"Type2SamplingTime", 2, 4, 2, 13, 4'000'000, nullptr},
        PeriodCase{"Type2Frequency", 2, 0, 2, 13, 500'000, nullptr},
        PeriodCase{"Type2FineFrequency", 2, 0, 62500, 13, 16, nullptr},
        PeriodCase{"Type2FrequencyWithoutWholePeriod", 2, 0, 3, 13, 0,
                   "corrupted file : sampling frequency gives no whole period in nanoseconds"},
        PeriodCase{"Type2FallsBackToTheCode", 2, 0, 0, 12, 2'000'000, nullptr},
        PeriodCase{"OtherTypeIgnoresType2Fields", 0, 4, 2, 10, 10'000'000, nullptr},
        PeriodCase{"Code1", 0, 0, 0, 1, 10'000'000'000, nullptr},
        PeriodCase{"Code2", 0, 0, 0, 2, 5'000'000'000, nullptr},
        PeriodCase{"Code3", 0, 0, 0, 3, 2'000'000'000, nullptr},
        PeriodCase{"Code4", 0, 0, 0, 4, 1'000'000'000, nullptr},
        PeriodCase{"Code5", 0, 0, 0, 5, 500'000'000, nullptr},
        PeriodCase{"Code6", 0, 0, 0, 6, 200'000'000, nullptr},
        PeriodCase{"Code7", 0, 0, 0, 7, 100'000'000, nullptr},
        PeriodCase{"Code8", 0, 0, 0, 8, 50'000'000, nullptr},
        PeriodCase{"Code9", 0, 0, 0, 9, 20'000'000, nullptr},
        PeriodCase{"Code10", 0, 0, 0, 10, 10'000'000, nullptr},
        PeriodCase{"Code11", 0, 0, 0, 11, 5'000'000, nullptr},
        PeriodCase{"Code12", 0, 0, 0, 12, 2'000'000, nullptr},
        PeriodCase{"Code13", 0, 0, 0, 13, 1'000'000, nullptr},
        PeriodCase{"Code0", 0, 0, 0, 0, 0, "not yet implemented"},
        PeriodCase{"Code14", 0, 0, 0, 14, 0, "invalid sampling rate"},
        PeriodCase{"Code15", 0, 0, 0, 15, 0, "invalid sampling rate"}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
