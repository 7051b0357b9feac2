/*
 * Decodes single data records from memory and checks what JNR_FileData reports about them. A
 * JnrRecord is encoded to bytes without its tag, wrapped in a string stream and handed to the
 * constructor, together with the extra-value flag and the full scale of the channels. The tests
 * then cover the decoded fields, the overload flags worked out from values and scales, and the
 * exceptions for records that are too wide or cut short.
 */
#include "readers/jnrloader/JNR_FileData.h"
#include "testsupport/ExpectMessage.h"
#include "testsupport/readerfiles/jnr/JnrEncoder.h"

#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace jnrfiles;

// Gives every channel the 15,000,000 scale, so that a test needs to lower only the channels it is
// about.
JNR_FileHeader::FullScales wideScales() {
    JNR_FileHeader::FullScales scales;
    scales.fill(15'000'000.0);
    return scales;
}

// The flag must match the one the record was encoded with, hence both come from the same record.
JNR_FileData readRecord(const JnrRecord& record,
                        const JNR_FileHeader::FullScales& scales = wideScales()) {
    std::istringstream in(encodeJnrRecordBody(record));
    return JNR_FileData(in, record.extraValue, scales);
}

TEST(JnrFileData, ReadsItsFields) {
    JnrRecord record;
    record.date = 0xCAFE0001;
    record.counter = 41;
    record.pps = 3;
    record.values = {1.5, -2.5, 1e6};
    const JNR_FileData data = readRecord(record);
    EXPECT_EQ(data.get_start_date(), 0xCAFE0001u);
    EXPECT_EQ(data.get_n_channel(), 3);
    EXPECT_EQ(data.get_pps(), 3);
    EXPECT_EQ(data.get_comp_10ms(), 41);
    EXPECT_EQ(data.get_data(0), 1.5);
    EXPECT_EQ(data.get_data(1), -2.5);
    EXPECT_EQ(data.get_data(2), 1e6);
    // Channel 3 was not stored: an index past the stored values but below 20 reads as zero instead
    // of throwing.
    EXPECT_EQ(data.get_data(3), 0.0);
    EXPECT_FALSE(data.get_overload(19));
}

TEST(JnrFileData, StoredCounterIsCounterPlusOne) {
    std::string bytes = encodeJnrRecordBody(JnrRecord{});
    // Bytes 8 to 11 of the body hold the stored counter, low byte first. A stored 0 gives -1, and
    // 0x80000000 gives 0x7FFFFFFF.
    bytes.replace(8, 4, std::string(4, '\0'));
    std::istringstream zero(bytes);
    EXPECT_EQ(JNR_FileData(zero, false, wideScales()).get_comp_10ms(), -1);
    // The explicit length is needed because the literal begins with a null byte, which would
    // otherwise end the string at once.
    bytes.replace(8, 4, std::string("\x00\x00\x00\x80", 4));
    std::istringstream top(bytes);
    EXPECT_EQ(JNR_FileData(top, false, wideScales()).get_comp_10ms(), 0x7FFFFFFF);
}

TEST(JnrFileData, ExtraValueOfATagFourRecordIsTheLastChannel) {
    JnrRecord record;
    record.values = {1, 2, 3, 4};
    record.extraValue = true;
    const JNR_FileData data = readRecord(record);
    // The extra value is readable at index 3 but is not counted as a channel.
    EXPECT_EQ(data.get_n_channel(), 3);
    EXPECT_EQ(data.get_data(3), 4.0);
}

struct OverloadCase {
    const char* label;
    std::vector<double> values;
    bool extraValue;
    std::vector<std::size_t> narrowChannels; // input-range byte non-zero
    std::vector<bool> overloads;
};

class JnrOverloads : public ::testing::TestWithParam<OverloadCase> {};

// A value is flagged when its magnitude reaches its own channel's scale. Channels from 1 on are
// also flagged together when their sum reaches 15,000,000 in magnitude: 7.6e6 + 7.5e6 flags both,
// 7.4e6 + 7.5e6 neither. Channel 0 and the extra value stay out of that sum.
TEST_P(JnrOverloads, FlagsValuesAtFullScaleAndLargeSums) {
    const OverloadCase& c = GetParam();
    JNR_FileHeader::FullScales scales = wideScales();
    for (std::size_t channel : c.narrowChannels)
        scales[channel] = 6'000'000.0;
    JnrRecord record;
    record.values = c.values;
    record.extraValue = c.extraValue;
    const JNR_FileData data = readRecord(record, scales);
    std::vector<bool> flags;
    for (std::size_t i = 0; i < c.overloads.size(); ++i)
        flags.push_back(data.get_overload(i));
    EXPECT_EQ(flags, c.overloads);
}

INSTANTIATE_TEST_SUITE_P(
    Records, JnrOverloads,
    ::testing::Values(
        OverloadCase{"SumOfLaterChannels", {100, 7.6e6, 7.5e6}, false, {}, {false, true, true}},
        OverloadCase{"NegativeSum", {0, -8e6, -7e6}, false, {}, {false, true, true}},
        OverloadCase{"SumJustBelow", {0, 7.4e6, 7.5e6}, false, {}, {false, false, false}},
        OverloadCase{
            "FirstChannelLeftOutOfTheSum", {14e6, 1e6, 0}, false, {}, {false, false, false}},
        OverloadCase{"AtFullScale", {15e6, -14.9e6}, false, {}, {true, false}},
        OverloadCase{"NarrowRange", {-6e6, 5.9e6}, false, {0, 1}, {true, false}},
        OverloadCase{
            "ExtraValueOnItsOwnScale", {0, 0, 0, 6e6}, true, {3}, {false, false, false, true}},
        OverloadCase{
            "ExtraValueOnWideScale", {0, 0, 0, 6e6}, true, {}, {false, false, false, false}},
        OverloadCase{
            "ExtraValueLeftOutOfTheSum", {0, 7e6, 0, 9e6}, true, {}, {false, false, false, false}}),
    [](const auto& info) { return std::string(info.param.label); });

// The limit applies to announced channels plus the extra value: 19 + 1 passes, 20 + 1 does not.
TEST(JnrFileData, RecordsOfMoreThanTwentyValuesAreRefusedBeforeTheirValues) {
    for (const auto& [announced, extra, refused] :
         {std::tuple{20, false, false}, std::tuple{19, true, false}, std::tuple{20, true, true},
          std::tuple{21, false, true}, std::tuple{0xFFFF, true, true}}) {
        JnrRecord record;
        record.announcedChannels = static_cast<std::uint16_t>(announced);
        // A refused record carries no values, so a reader that tried to read them first would fail
        // with a read error instead of the length_error.
        record.values.assign(static_cast<std::size_t>(refused ? 0 : announced + extra), 1.0);
        record.extraValue = extra;
        std::istringstream in(encodeJnrRecordBody(record));
        if (refused)
            expectMessage<std::length_error>(
                [&, extra = extra] { JNR_FileData(in, extra, wideScales()); },
                "data record of more than 20 values");
        else
            EXPECT_NO_THROW(JNR_FileData(in, extra, wideScales())) << announced;
    }
}

TEST(JnrFileData, RecordCutShortCannotBeRead) {
    JnrRecord record;
    record.values = {1, 2};
    const std::string bytes = encodeJnrRecordBody(record);
    // Tries each proper prefix, from the empty stream to one byte short of the full record.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        std::istringstream in(bytes.substr(0, cut));
        expectMessage<std::runtime_error>([&] { JNR_FileData(in, false, wideScales()); },
                                          "error reading file");
    }
}

// The bound is the fixed size of 20, not the number of values in the record.
TEST(JnrFileData, IndexesOfTwentyOrMoreAreOutOfRange) {
    const JNR_FileData data = readRecord(JnrRecord{});
    expectMessage<std::out_of_range>([&] { data.get_data(20); }, "invalid array<T, N> subscript");
    expectMessage<std::out_of_range>([&] { data.get_overload(20); },
                                     "invalid array<T, N> subscript");
}

} // namespace
