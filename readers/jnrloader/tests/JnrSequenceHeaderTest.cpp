/*
 * Checks how JNR_SequenceHeader takes its fields out of 34 packed 64-bit words. Some tests lay the
 * words out by hand, which pins the bit positions without help from the encoder; others send
 * settings through encodeSequenceHeader and read them back. The last constructor argument is the
 * firmware number, which decides where the skipped electrodes and the injection count are looked
 * up. The second argument is the word to start from.
 */
#include "readers/jnrloader/JNR_SequenceHeader.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/readerfiles/jnr/JnrEncoder.h"

#include <array>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Words = std::array<JnrWord, 34>;

TEST(SequenceHeader, ReadsTheSequenceFieldsOfItsWords) {
    Words words{};
    // Text is packed with its first character in the lowest byte: 0x31 is '1' and comes out first,
    // 0x38 is '8' and ends the word.
    words[18] = 0x3837363534333231; // "12345678"
    words[19] = 0x4847464544434241; // "ABCDEFGH"
    words[20] = 0x0000004C4E4A2E51; // "Q.JNL" then NULs
    words[24] = 0x0000000700000000; // quadripoles measured 7
    words[25] = 0x0000000300000028; // 40 quadripoles, 3 remote
    words[26] = 0x0000002700000002; // quadripoles 2 to 39
    words[27] = 0x0000FFFB00000030; // 48 electrodes, first id -5
    words[28] = 0x0000000900000064; // last id 100, 9 gap fillers
    words[29] = 0x0000000400000002; // 2 injections min, 4 skipped quadripoles
    // The first id is a signed 16-bit value: 0xFFFB is 65531, and 65531 - 65536 = -5. Reading the
    // whole upper half as 32 bits would give 65531 instead.
    words[30] = 0x40A0000000000006; // spacing 5.0f, 6 injections
    const JNR_SequenceHeader header(words, 0, 10107);
    EXPECT_EQ(header.getSeqDirectory(), "12345678ABCDEFGH");
    // The file name keeps its full 32 bytes (words 20 to 23), so the 27 NULs are part of the
    // string and a comparison with plain "Q.JNL" would fail on the length.
    EXPECT_EQ(header.getSeqFile(), std::string("Q.JNL") + std::string(27, '\0'));
    EXPECT_EQ(header.getQuadripoleMeasured(), 7);
    EXPECT_EQ(header.getNQuadripole(), 40);
    EXPECT_EQ(header.getNRemoteQuadripole(), 3);
    EXPECT_EQ(header.getFirstQuadripoleId(), 2);
    EXPECT_EQ(header.getLastQuadripoleId(), 39);
    EXPECT_EQ(header.getNElectrode(), 48);
    EXPECT_EQ(header.getFirstElectrodeId(), -5);
    EXPECT_EQ(header.getLastElectrodeId(), 100);
    EXPECT_EQ(header.getNGapFiller(), 9);
    EXPECT_EQ(header.getNInjectionMin(), 2);
    EXPECT_EQ(header.getNSkippedQuadripole(), 4);
    EXPECT_EQ(header.getNInjection(), 6);
    EXPECT_EQ(header.getSpacing(), 5.0);
}

TEST(SequenceHeader, DecodesItsMeasureConfiguration) {
    jnrfiles::JnrMeasureConfigFields config;
    config.time = 400;
    config.electrodeArray = 33;
    const JNR_SequenceHeader header(jnrfiles::encodeSequenceHeader(config, {}, 10107), 0, 10107);
    EXPECT_EQ(header.get_time(), 400u);
    EXPECT_EQ(static_cast<int>(header.get_electrode_dispo()), 33);
}

// Word 27 bits 16-31 hold 11, word 28 bits 16-31 hold 22, word 30 lo holds
// 0x00050021 (bits 0-15: 33): each firmware takes the skipped electrodes
// and the injection count from its own places.
struct SequenceSwitch {
    std::uint32_t firmware;
    int skippedElectrodes;
    int injections;
};

class SequenceFirmwareSwitch : public ::testing::TestWithParam<SequenceSwitch> {};

TEST_P(SequenceFirmwareSwitch, PlacesSkippedElectrodesAndInjections) {
    Words words{};
    words[27] = 11ull << 16;
    words[28] = 22ull << 16;
    // The whole lower half is 327713 and its low 16 bits are 33, so the value read also tells
    // which width was used.
    words[30] = 0x00050021;
    const JNR_SequenceHeader header(words, 0, GetParam().firmware);
    EXPECT_EQ(header.getNSkippedElectrode(), GetParam().skippedElectrodes);
    EXPECT_EQ(header.getNInjection(), GetParam().injections);
}

// Each change of layout is tried from both sides, 10003 against 10004 and 10106 against 10107.
// Firmware 0 and 10300 show that the outer layouts carry on beyond those borders.
INSTANTIATE_TEST_SUITE_P(
    Versions, SequenceFirmwareSwitch,
    ::testing::Values(SequenceSwitch{0, 33, 0}, SequenceSwitch{10003, 33, 0},
                      SequenceSwitch{10004, 11, 0x00050021}, SequenceSwitch{10106, 11, 0x00050021},
                      SequenceSwitch{10107, 22, 0x00050021}, SequenceSwitch{10300, 22, 0x00050021}),
    [](const auto& info) { return "Firmware" + std::to_string(info.param.firmware); });

TEST(SequenceHeader, EncoderAndReaderAgreeOnEveryFirmwareLayout) {
    jnrfiles::JnrSequenceFields fields;
    fields.skippedElectrodes = 17;
    fields.injections = 5;
    for (std::uint32_t firmware : {10003u, 10004u, 10107u}) {
        const JNR_SequenceHeader header(jnrfiles::encodeSequenceHeader({}, fields, firmware), 0,
                                        firmware);
        EXPECT_EQ(header.getNSkippedElectrode(), 17) << firmware;
        // The 10003 layout yields no injection count, so the reader answers 0 although the fields
        // ask for 5.
        EXPECT_EQ(header.getNInjection(), firmware < 10004 ? 0 : 5) << firmware;
    }
}

TEST(SequenceHeader, WordsOtherThanThirtyFourFromZeroAreRefused) {
    const std::string message = "not enough data to build a MeasureConfig";
    const std::vector<JnrWord> thirtyThree(33);
    const std::vector<JnrWord> thirtyFour(34);
    // Both calls leave 33 words, one too few: 33 counted from word 0, and 34 counted from word 1.
    expectMessage<std::runtime_error>([&] { JNR_SequenceHeader(thirtyThree, 0, 0); }, message);
    expectMessage<std::runtime_error>([&] { JNR_SequenceHeader(thirtyFour, 1, 0); }, message);
}

TEST(SequenceHeader, AnswersThroughTheConfigurationInterface) {
    Words words{};
    words[25] = 12;
    const JNR_SequenceHeader header(words, 0, 10107);
    // The call goes through a reference to the base type, as in code that knows only
    // JNR_MeasureConfig, and must still give the 12 of the sequence header.
    const JNR_MeasureConfig& config = header;
    EXPECT_EQ(config.getNQuadripole(), 12);
}

} // namespace
