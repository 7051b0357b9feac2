// The rows of a start's time series read with their chunks decoded on
// several threads are the very bytes that HDF5 reads itself, whatever the
// number of threads: for whole and cut-short last chunks, ranges that start
// and end inside chunks, some of the members in another order, and
// hostile values; and the samples of a start read together are the ones
// written.

#include "projectstore/storage/ParallelInflate.h"

#include "TimeSeriesTestFiles.h"
#include "projectstore/storage/ChannelDataTable.h"
#include "projectstore/storage/ChannelOverloadTable.h"
#include "projectstore/storage/TimeSeriesFiles.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <oneapi/tbb/global_control.h>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace timeseriestest;

// One start and the range of rows read from it. The sum first + count must not exceed rows, and
// channels must not be empty, because the first test takes its last element.
struct InflateCase {
    // Becomes the suffix of the test name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::vector<std::uint64_t> channels;
    std::uint64_t rows;
    std::uint64_t first;
    std::uint64_t count;
    std::size_t threads;
};

class ParallelInflateTest : public StartGroupTest<testing::TestWithParam<InflateCase>> {};

TEST_P(ParallelInflateTest, ReadsTheRowsThatHdf5Reads) {
    const InflateCase& c = GetParam();
    // The limit holds only while this object lives, so it must be a named local made before the
    // read. It is an upper bound, not a promise that as many threads run.
    const oneapi::tbb::global_control threads(oneapi::tbb::global_control::max_allowed_parallelism,
                                              c.threads);
    ChannelDataTable data = createChannelDataTable(m_start, "data", c.channels, c.rows);
    data.setData(ppsFlags(c.rows), hostileColumns(c.channels, c.rows));
    // The last channel first, then the PPS flag: another order than stored.
    const h5::CompoundType someMembers({{"chan_" + std::to_string(c.channels.back()),
                                         h5::DataType::float64(), 0},
                                        {"pps", h5::DataType::boolean(), 8}},
                                       16);
    // Both buffers start with the same 0x5a fill, so bytes 9 to 15 of each 16-byte row, which
    // belong to no member, are compared as well. The buffer length is what carries c.count to the
    // readers: 2345 rows make 37520 bytes.
    std::vector<std::uint8_t> decoded(c.count * someMembers.size(), 0x5a);
    std::vector<std::uint8_t> throughHdf5 = decoded;
    readRowBlock(data.dataSet(), c.first, decoded, someMembers);
    data.dataSet().readRowBlock(c.first, throughHdf5, someMembers);
    EXPECT_TRUE(decoded == throughHdf5);
}

TEST_P(ParallelInflateTest, ReadsTheSamplesAndFlagsOfAStartAsWritten) {
    const InflateCase& c = GetParam();
    const oneapi::tbb::global_control threads(oneapi::tbb::global_control::max_allowed_parallelism,
                                              c.threads);
    ChannelDataTable data = createChannelDataTable(m_start, "data", c.channels, c.rows);
    ChannelOverloadTable overload =
        createChannelOverloadTable(m_start, "overload", c.channels, c.rows);
    const auto columns = hostileColumns(c.channels, c.rows);
    data.setData(ppsFlags(c.rows), columns);
    std::map<std::uint64_t, std::vector<bool>> written;
    for (const std::uint64_t channel : c.channels)
        written[channel] = flags(channel, c.rows);
    overload.setChannels(written);
    // The set sorts the channels, so the case {5, 2, 9} asks for 2, 5, 9 although the tables were
    // created with 5, 2, 9.
    const std::set<std::uint64_t> channels(c.channels.begin(), c.channels.end());
    const ChannelDataTable::Samples samples = data.getPPSAndChannels(channels);
    EXPECT_EQ(samples.pps, ppsFlags(c.rows));
    for (const std::uint64_t channel : c.channels) {
        const std::vector<double>& read = samples.channels.at(channel);
        // Ends the test on a wrong length, since memcmp would otherwise run past the end of a
        // shorter column.
        ASSERT_EQ(read.size(), c.rows);
        // Bits are compared instead of values: with == a NaN would differ from itself and -0.0
        // would equal 0.0.
        EXPECT_EQ(std::memcmp(read.data(), columns.at(channel).data(), c.rows * sizeof(double)),
                  0)
            << "channel " << channel;
    }
    // Compares whole maps, so a missing or surplus channel fails just as a wrong flag does.
    EXPECT_EQ(overload.getChannels(channels), written);
}

// InsideChunks reads rows 1234 to 3578 of 5000 and is the only case with first above 0. The second
// test ignores first and count and reads whole columns. The last two cases differ only in the
// thread limit, 8 against 1.
INSTANTIATE_TEST_SUITE_P(
    Starts, ParallelInflateTest,
    testing::Values(InflateCase{"OneRow", {0}, 1, 0, 1, 4},
                    InflateCase{"OneWholeChunk", {0, 1, 2}, 1000, 0, 1000, 4},
                    InflateCase{"LastChunkCutShort", {0, 1, 2}, 2501, 0, 2501, 4},
                    InflateCase{"InsideChunks", {0, 1, 2}, 5000, 1234, 2345, 3},
                    InflateCase{"ChannelsOutOfOrder", {5, 2, 9}, 3001, 0, 3001, 8},
                    InflateCase{"TenChannelsManyBlocks", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 123'456,
                                0, 123'456, 8},
                    InflateCase{"TenChannelsManyBlocksOneThread",
                                {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 123'456, 0, 123'456, 1}),
    [](const testing::TestParamInfo<InflateCase>& info) { return std::string(info.param.name); });

} // namespace
