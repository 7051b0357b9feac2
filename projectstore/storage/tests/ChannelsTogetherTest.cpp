// Reading several channels of a start in one pass: the samples and flags of
// every channel asked for (and the start's PPS flags with the samples), bit
// for bit as each is written (and as reading it alone gives), whatever the
// stored member order, the number of chunks and blocks, and the values (NaN
// payloads, infinities, signed zeros).

#include "TimeSeriesTestFiles.h"
#include "platform/h5/Exceptions.h"
#include "platform/h5/RawChunks.h"
#include "projectstore/storage/ChannelDataTable.h"
#include "projectstore/storage/ChannelOverloadTable.h"
#include "projectstore/storage/TimeSeriesFiles.h"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace timeseriestest;

// Values that a conversion or a copy through a wider type would change.
const std::vector<double> s_hostile{
    std::bit_cast<double>(std::uint64_t{0x7ff0'0000'0000'0001}), // signalling NaN
    std::bit_cast<double>(std::uint64_t{0xfff8'0000'dead'beef}), // negative NaN with payload
    std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
    -0.0,
    std::numeric_limits<double>::denorm_min(),
    std::numeric_limits<double>::max(),
    std::numeric_limits<double>::lowest(),
};

// The samples of a channel: every eighth element of channel 1 onwards a
// hostile value, the others telling channel and element apart.
double storedSample(std::uint64_t channel, std::uint64_t element) {
    // Only odd channels get hostile values, at elements 3, 11, 19 and so on. In channel 1, element
    // 3 takes entry (0 + 1) % 8 = 1 and element 59 takes (7 + 1) % 8 = 0, so 64 rows go through
    // all eight. Adding the channel makes neighbouring odd channels differ at the same element.
    if (channel % 2 == 1 && element % 8 == 3)
        return s_hostile[(element / 8 + channel) % s_hostile.size()];
    return sample(channel, element);
}

// Samples are compared as integers, because a NaN never equals itself and -0.0 equals 0.0:
// comparing doubles would fail on correct NaNs and miss a lost sign.
std::vector<std::uint64_t> bitsOf(const std::vector<double>& values) {
    std::vector<std::uint64_t> bits;
    for (const double value : values)
        bits.push_back(std::bit_cast<std::uint64_t>(value));
    return bits;
}

// Computed afresh from storedSample, not from anything read, so it stands for what SetUp wrote.
std::vector<std::uint64_t> expectedBits(std::uint64_t channel, std::uint64_t rows) {
    std::vector<std::uint64_t> bits;
    for (std::uint64_t element = 0; element < rows; ++element)
        bits.push_back(std::bit_cast<std::uint64_t>(storedSample(channel, element)));
    return bits;
}

struct TogetherCase {
    const char* name;
    // Need not be ascending: with {12, 5, 0, 3} the place of a channel in the record differs from
    // its place in the set that is read.
    std::vector<std::uint64_t> stored; // in member order
    // May be empty or a part of the stored channels, but must not name others, since the tests
    // expect the reads to succeed.
    std::set<std::uint64_t> read;
    // At 8 bytes a sample, 600 000 rows are 4 800 000 bytes for one channel, more than the 4 194
    // 304 of a 4 MiB block.
    std::uint64_t rows;
};

// Writes the same channels to a sample table and an overload table in one start group. The tests
// open both again by name and do not use the objects SetUp wrote with.
class ChannelsTogetherTest : public StartGroupTest<testing::TestWithParam<TogetherCase>> {
protected:
    void SetUp() override {
        const TogetherCase& c = GetParam();
        ChannelDataTable data = createChannelDataTable(m_start, "data", c.stored, c.rows);
        ChannelOverloadTable overload =
            createChannelOverloadTable(m_start, "overload", c.stored, c.rows);
        // Channels are written one at a time, so the reads of several channels are checked against
        // data that was not written in one pass.
        for (const std::uint64_t channel : c.stored) {
            std::vector<double> values;
            for (std::uint64_t element = 0; element < c.rows; ++element)
                values.push_back(storedSample(channel, element));
            data.setChannel(channel, values);
            overload.setChannel(channel, flags(channel, c.rows));
        }
        // The PPS flags belong to the start and not to a channel, so they are written once,
        // outside the loop.
        data.setPPS(ppsFlags(c.rows));
    }
};

TEST_P(ChannelsTogetherTest, GivesEachChannelBitForBitAsWrittenAndAsReadAlone) {
    const TogetherCase& c = GetParam();
    const ChannelDataTable data = openChannelDataTable(m_start, "data");
    const std::map<std::uint64_t, std::vector<double>> samples = data.getChannels(c.read);
    // Together with at() below, which throws for a missing key, this shows that the map holds the
    // channels asked for and no others.
    ASSERT_EQ(samples.size(), c.read.size());
    for (const std::uint64_t channel : c.read) {
        SCOPED_TRACE(channel);
        const std::vector<std::uint64_t> read = bitsOf(samples.at(channel));
        // Two separate checks: against the written values here, and below against getChannel, so
        // the two ways of reading cannot drift apart.
        EXPECT_EQ(read, expectedBits(channel, c.rows));
        std::vector<double> alone;
        data.getChannel(channel, alone);
        EXPECT_EQ(read, bitsOf(alone));
    }
}

TEST_P(ChannelsTogetherTest, GivesThePpsWithTheChannelsBitForBitAsEachReadAlone) {
    const TogetherCase& c = GetParam();
    const ChannelDataTable data = openChannelDataTable(m_start, "data");
    // With an empty set the PPS flags must still come back in full, as in the case that asks for
    // no channel of 100 rows.
    const ChannelDataTable::Samples samples = data.getPPSAndChannels(c.read);
    EXPECT_EQ(samples.pps, ppsFlags(c.rows));
    ASSERT_EQ(samples.channels.size(), c.read.size());
    for (const std::uint64_t channel : c.read) {
        SCOPED_TRACE(channel);
        EXPECT_EQ(bitsOf(samples.channels.at(channel)), expectedBits(channel, c.rows));
        std::vector<double> alone;
        data.getChannel(channel, alone);
        EXPECT_EQ(bitsOf(samples.channels.at(channel)), bitsOf(alone));
    }
}

TEST_P(ChannelsTogetherTest, GivesTheFlagsOfEachChannel) {
    const TogetherCase& c = GetParam();
    const std::map<std::uint64_t, std::vector<bool>> read =
        openChannelOverloadTable(m_start, "overload").getChannels(c.read);
    // The size is checked first, so that a channel nobody asked for cannot go unnoticed by the
    // loop.
    ASSERT_EQ(read.size(), c.read.size());
    for (const std::uint64_t channel : c.read)
        EXPECT_EQ(read.at(channel), flags(channel, c.rows)) << "channel " << channel;
}

// The reads in two steps decode what was read, however the file changed
// since, to what the reads in one step gave.
TEST_P(ChannelsTogetherTest, HeldReadsDecodeWhatWasReadBeforeTheFileChanged) {
    const TogetherCase& c = GetParam();
    ChannelDataTable data = openChannelDataTable(m_start, "data");
    ChannelOverloadTable overload = openChannelOverloadTable(m_start, "overload");
    // Both reads must come before the loop that overwrites the channels. What they hold is all
    // that decode may use.
    ChannelDataTable::HeldSamples heldSamples = data.readPPSAndChannels(c.read);
    ChannelOverloadTable::HeldFlags heldFlags = overload.readChannels(c.read);
    // Overwrites every stored channel, not only those read, with constant samples and flags. A
    // decode that went back to the file would give these constants.
    for (const std::uint64_t channel : c.stored) {
        data.setChannel(channel, std::vector<double>(c.rows, -1.0));
        overload.setChannel(channel, std::vector<bool>(c.rows, true));
    }
    data.setPPS(std::vector<bool>(c.rows, false));
    // decode is called on an rvalue, so the held data is given up here and must not be used again.
    const ChannelDataTable::Samples samples = std::move(heldSamples).decode();
    const std::map<std::uint64_t, std::vector<bool>> overloads = std::move(heldFlags).decode();
    EXPECT_EQ(samples.pps, ppsFlags(c.rows));
    ASSERT_EQ(samples.channels.size(), c.read.size());
    ASSERT_EQ(overloads.size(), c.read.size());
    for (const std::uint64_t channel : c.read) {
        SCOPED_TRACE(channel);
        EXPECT_EQ(bitsOf(samples.channels.at(channel)), expectedBits(channel, c.rows));
        EXPECT_EQ(overloads.at(channel), flags(channel, c.rows));
    }
}

// A block of whole chunks holds about 4 MiB of the channels read: one
// channel of 600 000 rows takes two blocks, the second cut short.
INSTANTIATE_TEST_SUITE_P(
    Data, ChannelsTogetherTest,
    testing::Values(TogetherCase{"AllInStoredOrder", {0, 1, 2}, {0, 1, 2}, 2500},
                    TogetherCase{
                        "AllOfMembersStoredDescending", {12, 5, 0, 3}, {0, 3, 5, 12}, 2500},
                    TogetherCase{"SomeOfThem", {0, 1, 2, 3, 4}, {1, 4}, 1999},
                    TogetherCase{"OneChannel", {7, 1}, {1}, 1000},
                    TogetherCase{"LessThanAChunk", {0, 1}, {0, 1}, 17},
                    TogetherCase{"OneRow", {0, 1}, {0, 1}, 1},
                    TogetherCase{"NoRows", {0, 1}, {0, 1}, 0},
                    TogetherCase{"NoChannelAskedFor", {0, 1}, {}, 100},
                    TogetherCase{"SeveralBlocks", {2, 1}, {1}, 600'000}),
    [](const testing::TestParamInfo<TogetherCase>& info) { return std::string(info.param.name); });

class ChannelsTogetherFailureTest : public StartGroupTest<> {};

// The one-step and the two-step reads must give the same kind of error for a channel the table
// lacks.
TEST_F(ChannelsTogetherFailureTest, AnAbsentChannelIsRefusedBeforeAnythingIsRead) {
    createChannelDataTable(m_start, "data", {0, 1}, 10);
    createChannelOverloadTable(m_start, "overload", {0, 1}, 10);
    EXPECT_EQ(thrownBy([&] {
                  // Channel 0 exists and 2 does not, so one absent channel is enough to refuse the
                  // whole set.
                  openChannelDataTable(m_start, "data").getChannels({0, 2});
              }),
              std::make_pair(s_range, s_out_of_range));
    EXPECT_EQ(thrownBy([&] { openChannelDataTable(m_start, "data").getPPSAndChannels({2}); }),
              std::make_pair(s_range, s_out_of_range));
    EXPECT_EQ(thrownBy([&] { openChannelOverloadTable(m_start, "overload").getChannels({3}); }),
              std::make_pair(s_range, s_out_of_range));
    EXPECT_EQ(thrownBy([&] {
                  // The held object is never decoded here, so the error must come from the reading
                  // step itself.
                  openChannelDataTable(m_start, "data").readPPSAndChannels({2});
              }),
              std::make_pair(s_range, s_out_of_range));
    EXPECT_EQ(thrownBy([&] {
                  openChannelOverloadTable(m_start, "overload").readChannels({3});
              }),
              std::make_pair(s_range, s_out_of_range));
}

// The second chunk of both datasets cut to half its bytes: the reads in two
// steps read it, and decoding it throws, as the reads in one step throw.
TEST_F(ChannelsTogetherFailureTest, AChunkThatDoesNotInflateThrowsWhenDecoded) {
    constexpr std::uint64_t s_rows = 2500;
    ChannelDataTable data = createChannelDataTable(m_start, "data", {0, 1}, s_rows);
    ChannelOverloadTable overload = createChannelOverloadTable(m_start, "overload", {0, 1}, s_rows);
    // Writes PPS flags and both channels in one call, so the file holds complete chunks before one
    // of them is damaged.
    data.setData(ppsFlags(s_rows), {{0, samples(0, s_rows)}, {1, samples(1, s_rows)}});
    overload.setChannels({{0, flags(0, s_rows)}, {1, flags(1, s_rows)}});
    for (const char* name : {"data", "overload"}) {
        h5::DataSet dataSet = m_start.dataSet(name);
        // Row 1000 is where the second chunk starts. The bytes are taken as stored, still
        // compressed.
        std::vector<std::uint8_t> bytes = h5::readRawChunk(dataSet, 1000).bytes;
        // Half of the compressed stream is kept, so the chunk is still present and can be read,
        // but inflating it runs out of input.
        bytes.resize(bytes.size() / 2);
        // Puts the bytes back without compressing them again. Writing through the table would
        // produce a valid chunk.
        h5::writeRawChunk(dataSet, 1000, bytes);
    }
    // The held object is a parameter, so the read takes place before the try block is entered. An
    // error while reading would therefore escape and fail the test, and true means that decoding
    // threw.
    const auto throwsOnDecoding = [](auto held) {
        try {
            std::move(held).decode();
        } catch (const std::runtime_error& error) {
            // A std::runtime_error with some other message gives false, so a different failure is
            // not mistaken for the expected one.
            return std::string(error.what()).find("does not inflate") != std::string::npos;
        }
        // Reached when decode returns normally, which means that the damage went unnoticed.
        return false;
    };
    EXPECT_TRUE(throwsOnDecoding(openChannelDataTable(m_start, "data").readPPSAndChannels({0, 1})));
    EXPECT_TRUE(throwsOnDecoding(openChannelOverloadTable(m_start, "overload").readChannels({1})));
    // Reading and decoding are one call here, so the same damage must surface from the call
    // itself.
    EXPECT_THROW(openChannelDataTable(m_start, "data").getPPSAndChannels({0, 1}),
                 std::runtime_error);
}

TEST_F(ChannelsTogetherFailureTest, AStartThatClaimsFarMoreRowsThanItStoresIsRefused) {
    // Nothing written: every chunk of 10^10 rows would read as fill values.
    constexpr std::uint64_t s_claimed = 10'000'000'000;
    // Creating the table stores no rows, so the claimed size costs next to nothing on disk.
    // Reading two channels of it would need 2 * 8 * 10^10 bytes, or 160 GB, for the samples alone.
    createChannelDataTable(m_start, "data", {0, 1}, s_claimed);
    createChannelOverloadTable(m_start, "overload", {0, 1}, s_claimed);
    EXPECT_THROW(openChannelDataTable(m_start, "data").getChannels({0, 1}), h5::DataSetException);
    EXPECT_THROW(openChannelDataTable(m_start, "data").getPPSAndChannels({0, 1}),
                 h5::DataSetException);
    EXPECT_THROW(openChannelOverloadTable(m_start, "overload").getChannels({0, 1}),
                 h5::DataSetException);
    // decode is not called, so the refusal must come while reading, before buffers for the claimed
    // rows are filled.
    EXPECT_THROW(openChannelDataTable(m_start, "data").readPPSAndChannels({0, 1}),
                 h5::DataSetException);
    EXPECT_THROW(openChannelOverloadTable(m_start, "overload").readChannels({0, 1}),
                 h5::DataSetException);
}

} // namespace
