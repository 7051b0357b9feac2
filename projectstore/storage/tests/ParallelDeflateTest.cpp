// The chunks of a start's time series compressed on all cores are the very
// bytes that HDF5's own filter pipeline stores for the same rows: compared
// raw chunk by raw chunk with a twin dataset that HDF5 filtered itself, for
// whole and cut-short last chunks, one-byte and wide rows, hostile values,
// and one or several threads.

#include "projectstore/storage/ParallelDeflate.h"

#include "TimeSeriesTestFiles.h"
#include "platform/h5/Exceptions.h"
#include "platform/h5/RawChunks.h"
#include "projectstore/storage/ChannelDataTable.h"
#include "projectstore/storage/ChannelOverloadTable.h"
#include "projectstore/storage/TimeSeriesFiles.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <mutex>
#include <ostream>
#include <span>
#include <oneapi/tbb/global_control.h>
#include <string>
#include <vector>

namespace {

using namespace timeseriestest;

constexpr std::uint64_t s_chunk_rows = 1000;

// Every raw chunk of a dataset, with its filter mask.
std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>>
rawChunks(const h5::DataSet& dataSet) {
    std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> chunks;
    const std::uint64_t chunkRows = dataSet.creationProperties().chunkRows();
    for (std::uint64_t first = 0; first < dataSet.rows(); first += chunkRows) {
        h5::RawChunk chunk = h5::readRawChunk(dataSet, first);
        chunks.emplace_back(chunk.filterMask, std::move(chunk.bytes));
    }
    return chunks;
}

std::map<std::uint64_t, std::vector<bool>> flagColumns(const std::vector<std::uint64_t>& channels,
                                                       std::uint64_t rows) {
    std::map<std::uint64_t, std::vector<bool>> columns;
    for (const std::uint64_t channel : channels)
        columns[channel] = flags(channel, rows);
    return columns;
}

// The rows of a dataset as stored, read back through its stored type.
std::vector<std::uint8_t> storedRows(const h5::DataSet& dataSet) {
    const std::size_t rowSize = dataSet.storedType().size();
    std::vector<std::uint8_t> rows(dataSet.rows() * rowSize);
    dataSet.readRowBlock(0, rows, dataSet.storedType());
    return rows;
}

struct DeflateCase {
    const char* name;
    std::vector<std::uint64_t> channels;
    std::uint64_t rows;
    std::size_t threads;
};

class ParallelDeflateTest : public StartGroupTest<testing::TestWithParam<DeflateCase>> {
protected:
    // The twin of a dataset, made as the library makes it, into which HDF5
    // writes the same stored rows through its filter pipeline.
    h5::DataSet filteredByHdf5(const h5::DataSet& written, const std::string& name) {
        h5::DataSet twin = m_start.dataSet(name);
        const std::vector<std::uint8_t> rows = storedRows(written);
        twin.writeRowBlock(0, rows, twin.storedType());
        return twin;
    }

    void expectSameChunks(const h5::DataSet& written, const h5::DataSet& twin) {
        ASSERT_EQ(h5::shuffleDeflateLevel(written), 9);
        const auto ours = rawChunks(written);
        const auto hdf5 = rawChunks(twin);
        ASSERT_EQ(ours.size(), (GetParam().rows + s_chunk_rows - 1) / s_chunk_rows);
        ASSERT_EQ(ours.size(), hdf5.size());
        for (std::size_t k = 0; k < ours.size(); ++k) {
            EXPECT_EQ(ours[k].first, 0u) << "chunk " << k;
            EXPECT_TRUE(ours[k].second == hdf5[k].second) << "chunk " << k;
        }
    }
};

TEST_P(ParallelDeflateTest, StoresTheDataChunksThatHdf5WouldStore) {
    const DeflateCase& c = GetParam();
    const oneapi::tbb::global_control threads(oneapi::tbb::global_control::max_allowed_parallelism,
                                              c.threads);
    ChannelDataTable data = createChannelDataTable(m_start, "data", c.channels, c.rows);
    createChannelDataTable(m_start, "twin", c.channels, c.rows);
    const auto columns = hostileColumns(c.channels, c.rows);
    data.setData(ppsFlags(c.rows), columns);
    expectSameChunks(data.dataSet(), filteredByHdf5(data.dataSet(), "twin"));
    for (const std::uint64_t channel : c.channels) {
        std::vector<double> read;
        data.getChannel(channel, read);
        EXPECT_EQ(std::memcmp(read.data(), columns.at(channel).data(), read.size() * 8), 0)
            << "channel " << channel;
    }
    std::vector<bool> pps;
    data.getPPS(pps);
    EXPECT_EQ(pps, ppsFlags(c.rows));
}

TEST_P(ParallelDeflateTest, StoresTheOverloadChunksThatHdf5WouldStore) {
    const DeflateCase& c = GetParam();
    if (c.channels.empty())
        GTEST_SKIP() << "an overload dataset without channels holds no bytes";
    const oneapi::tbb::global_control threads(oneapi::tbb::global_control::max_allowed_parallelism,
                                              c.threads);
    ChannelOverloadTable overload =
        createChannelOverloadTable(m_start, "overload", c.channels, c.rows);
    createChannelOverloadTable(m_start, "twin", c.channels, c.rows);
    overload.setChannels(flagColumns(c.channels, c.rows));
    expectSameChunks(overload.dataSet(), filteredByHdf5(overload.dataSet(), "twin"));
    for (const std::uint64_t channel : c.channels) {
        std::vector<bool> read;
        overload.getChannel(channel, read);
        EXPECT_EQ(read, flags(channel, c.rows)) << "channel " << channel;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Data, ParallelDeflateTest,
    testing::Values(
        DeflateCase{"OneRow", {0, 1}, 1, 4}, DeflateCase{"LessThanAChunk", {0, 1, 2}, 999, 4},
        DeflateCase{"OneWholeChunk", {0, 1, 2}, 1000, 4},
        DeflateCase{"LastChunkCutShort", {0, 1, 2}, 2501, 4},
        DeflateCase{"LastChunkCutShortOneThread", {0, 1, 2}, 2501, 1},
        DeflateCase{"OneByteRows", {4}, 3300, 4}, DeflateCase{"PpsOnly", {}, 1500, 4},
        DeflateCase{"TenChannelsManyBatches", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 70'500, 8},
        DeflateCase{"TenChannelsManyBatchesOneThread", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 70'500, 1}),
    [](const testing::TestParamInfo<DeflateCase>& info) { return std::string(info.param.name); });

// Several datasets written at once, their chunks deflated together across
// batches that mix the datasets.
struct ManyDataSetsCase {
    const char* name;
    std::vector<std::uint64_t> rows;
    std::size_t threads;
};

// Datasets of the start group, chunked by 100 rows as the library chunks
// them, and rows of hostile samples to write into them.
template <class Base> class HostileRowsTest : public StartGroupTest<Base> {
protected:
    const h5::CompoundType m_type = h5::CompoundType::naturallyAligned(
        {{"pps", h5::DataType::boolean()}, {"chan_0", h5::DataType::float64()}});

    h5::DataSet create(const std::string& name, std::uint64_t rows) {
        return createChunkedDataSet(this->m_start, name, m_type,
                                    {.chunkRows = std::min<std::uint64_t>(100, rows),
                                     .deflateLevel = 9,
                                     .rows = rows,
                                     .shuffle = true});
    }

    // Rows of hostile samples, the padding bytes 0.
    std::vector<std::uint8_t> rowsOf(std::uint64_t channel, std::uint64_t count) const {
        std::vector<std::uint8_t> rows(count * m_type.size(), 0);
        for (std::uint64_t k = 0; k < count; ++k) {
            rows[k * m_type.size()] = k % 3 == 0 ? 1 : 0;
            const double sample = hostileSample(channel, k);
            std::memcpy(&rows[k * m_type.size() + 8], &sample, sizeof sample);
        }
        return rows;
    }
};

class ManyDataSetsTest : public HostileRowsTest<testing::TestWithParam<ManyDataSetsCase>> {};

TEST_P(ManyDataSetsTest, EveryDataSetStoresTheChunksThatHdf5WouldStore) {
    const ManyDataSetsCase& c = GetParam();
    const oneapi::tbb::global_control threads(oneapi::tbb::global_control::max_allowed_parallelism,
                                              c.threads);
    std::vector<h5::DataSet> ours;
    std::vector<std::vector<std::uint8_t>> rows;
    std::vector<DataSetRows> blocks;
    for (std::size_t k = 0; k < c.rows.size(); ++k) {
        ours.push_back(create("ours" + std::to_string(k), c.rows[k]));
        rows.push_back(rowsOf(k, c.rows[k]));
    }
    for (std::size_t k = 0; k < c.rows.size(); ++k)
        blocks.push_back({.dataSet = &ours[k], .rows = rows[k], .memoryType = &m_type});
    writeAllRows(blocks);
    for (std::size_t k = 0; k < c.rows.size(); ++k) {
        SCOPED_TRACE("dataset " + std::to_string(k));
        h5::DataSet twin = create("twin" + std::to_string(k), c.rows[k]);
        twin.writeRowBlock(0, rows[k], m_type);
        EXPECT_EQ(storedRows(ours[k]), rows[k]);
        const auto chunks = rawChunks(ours[k]);
        EXPECT_EQ(chunks.size(), (c.rows[k] + 99) / 100);
        EXPECT_EQ(chunks, rawChunks(twin));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Batches, ManyDataSetsTest,
    testing::Values(ManyDataSetsCase{"OneRowEach", {1, 1, 1}, 4},
                    ManyDataSetsCase{"FewerChunksThanABatch", {250, 999, 100}, 4},
                    ManyDataSetsCase{"ChunksOfABatchFromManyDataSets", {2501, 999, 1, 3000}, 4},
                    ManyDataSetsCase{"ChunksOfABatchFromManyDataSetsOneThread",
                                     {2501, 999, 1, 3000},
                                     1},
                    ManyDataSetsCase{"EmptyBlocksAmongThem", {0, 120, 0, 7}, 4}),
    [](const testing::TestParamInfo<ManyDataSetsCase>& info) {
        return std::string(info.param.name);
    });

// Chunks made before their dataset exists are stored as they are when they
// were made for the dataset's chunks and filters; made for other ones, the
// rows are written as writeAllRows writes them. Either way the stored chunks
// are those that HDF5 stores for the same rows.
struct MadeChunksCase {
    const char* name;
    std::uint64_t rows;
    std::uint64_t madeChunkRows;
    int madeLevel;
};

void PrintTo(const MadeChunksCase& c, std::ostream* os) {
    *os << c.name;
}

class MadeChunksTest : public HostileRowsTest<testing::TestWithParam<MadeChunksCase>> {};

TEST_P(MadeChunksTest, StoresTheChunksThatHdf5WouldStore) {
    const MadeChunksCase& c = GetParam();
    const std::vector<std::uint8_t> rows = rowsOf(2, c.rows);
    const DeflatedRows made = deflatedRows(rows, m_type.size(), c.madeChunkRows, c.madeLevel);
    EXPECT_EQ(made.chunks.size(), (c.rows + c.madeChunkRows - 1) / c.madeChunkRows);
    h5::DataSet ours = create("ours", c.rows);
    const DeflatedDataSetRows block{.dataSet = &ours, .rows = &made, .memoryType = &m_type};
    writeAllRows(std::span(&block, 1));
    h5::DataSet twin = create("twin", c.rows);
    twin.writeRowBlock(0, rows, m_type);
    EXPECT_EQ(storedRows(ours), rows);
    EXPECT_EQ(rawChunks(ours), rawChunks(twin));
}

INSTANTIATE_TEST_SUITE_P(
    Chunks, MadeChunksTest,
    testing::Values(MadeChunksCase{"MadeForTheDataSet", 250, 100, 9},
                    MadeChunksCase{"OneChunkCutShort", 7, 7, 9},
                    MadeChunksCase{"MadeForOtherChunkRows", 250, 50, 9},
                    MadeChunksCase{"MadeAtAnotherLevel", 250, 100, 1}),
    [](const testing::TestParamInfo<MadeChunksCase>& info) {
        return std::string(info.param.name);
    });

// A dataset whose pipeline the writer does not reproduce is filtered by
// HDF5 as before.
class OtherPipelineTest : public StartGroupTest<> {
protected:
    // Bytes of a pattern that deflate does not shrink to nothing.
    static std::vector<std::uint8_t> patternBytes(std::size_t count) {
        std::vector<std::uint8_t> bytes(count);
        for (std::size_t k = 0; k < count; ++k)
            bytes[k] = static_cast<std::uint8_t>(k * 31 % 251);
        return bytes;
    }
};

TEST_F(OtherPipelineTest, MadeChunksOfADataSetWithoutShuffleAreFilteredByHdf5) {
    const h5::CompoundType type =
        h5::CompoundType::naturallyAligned({{"chan_0", h5::DataType::float64()}});
    const ChunkedDataSetOptions options{.chunkRows = 10, .deflateLevel = 9, .rows = 25};
    h5::DataSet ours = createChunkedDataSet(m_start, "ours", type, options);
    h5::DataSet twin = createChunkedDataSet(m_start, "twin", type, options);
    const std::vector<std::uint8_t> rows = patternBytes(25 * type.size());
    const DeflatedRows made = deflatedRows(rows, type.size(), 10, 9);
    const DeflatedDataSetRows block{.dataSet = &ours, .rows = &made, .memoryType = &type};
    writeAllRows(std::span(&block, 1));
    twin.writeRowBlock(0, rows, type);
    EXPECT_EQ(storedRows(ours), rows);
    EXPECT_EQ(rawChunks(ours), rawChunks(twin));
}

TEST_F(OtherPipelineTest, MadeChunksOfTooFewRowsAreRefusedBeforeAnyWrite) {
    const h5::CompoundType type =
        h5::CompoundType::naturallyAligned({{"pps", h5::DataType::boolean()}});
    const ChunkedDataSetOptions options{
        .chunkRows = 10, .deflateLevel = 9, .rows = 20, .shuffle = true};
    h5::DataSet good = createChunkedDataSet(m_start, "good", type, options);
    h5::DataSet bad = createChunkedDataSet(m_start, "bad", type, options);
    const DeflatedRows goodRows = deflatedRows(std::vector<std::uint8_t>(20, 1), 1, 10, 9);
    const DeflatedRows badRows = deflatedRows(std::vector<std::uint8_t>(19, 1), 1, 10, 9);
    const std::vector<DeflatedDataSetRows> blocks{
        {.dataSet = &good, .rows = &goodRows, .memoryType = &type},
        {.dataSet = &bad, .rows = &badRows, .memoryType = &type}};
    EXPECT_THROW(writeAllRows(blocks), h5::DataTypeException);
    EXPECT_EQ(storedRows(good), std::vector<std::uint8_t>(20, 0));
    EXPECT_EQ(storedRows(bad), std::vector<std::uint8_t>(20, 0));
}

TEST_F(OtherPipelineTest, DeflateWithoutShuffleIsFilteredByHdf5) {
    const h5::CompoundType type = h5::CompoundType::naturallyAligned(
        {{"pps", h5::DataType::boolean()}, {"chan_0", h5::DataType::float64()}});
    h5::DataSet ours = createChunkedDataSet(m_start, "ours", type,
                                            {.chunkRows = 100, .deflateLevel = 6, .rows = 250});
    h5::DataSet twin = createChunkedDataSet(m_start, "twin", type,
                                            {.chunkRows = 100, .deflateLevel = 6, .rows = 250});
    EXPECT_FALSE(h5::shuffleDeflateLevel(ours));
    const std::vector<std::uint8_t> rows = patternBytes(250 * type.size());
    writeAllRows(ours, rows, type);
    twin.writeRowBlock(0, rows, type);
    EXPECT_EQ(storedRows(ours), rows);
    EXPECT_EQ(rawChunks(ours), rawChunks(twin));
}

TEST_F(OtherPipelineTest, ABlockThatIsNotEveryRowIsRefused) {
    const h5::CompoundType type =
        h5::CompoundType::naturallyAligned({{"pps", h5::DataType::boolean()}});
    h5::DataSet dataSet = createChunkedDataSet(
        m_start, "data", type, {.chunkRows = 10, .deflateLevel = 9, .rows = 20, .shuffle = true});
    const std::vector<std::uint8_t> rows(19, 1);
    EXPECT_THROW(writeAllRows(dataSet, rows, type), h5::DataTypeException);
    EXPECT_EQ(storedRows(dataSet), std::vector<std::uint8_t>(20, 0));
}

// Rows handed out by a filler a block at a time are stored as they are
// filled, every row asked for exactly once, and no block larger than a
// batch of 64 chunks (or of 64 Ki rows without chunks) is ever asked for:
// the whole rows are never held at once.
struct FilledCase {
    const char* name;
    ChunkedDataSetOptions options;
    std::size_t threads;
    std::uint64_t largestBlock;
};

class FilledRowsTest : public StartGroupTest<testing::TestWithParam<FilledCase>> {};

h5::CompoundType filledRowType() {
    return h5::CompoundType::naturallyAligned(
        {{"pps", h5::DataType::boolean()}, {"chan_0", h5::DataType::float64()}});
}

// Row r: the PPS flag of r, then a hostile sample of r, padding zero.
std::vector<std::uint8_t> filledRow(std::uint64_t row) {
    std::vector<std::uint8_t> bytes(16, 0);
    bytes[0] = row % 3 == 0 ? 1 : 0;
    const double value = hostileSample(0, row);
    std::memcpy(bytes.data() + 8, &value, 8);
    return bytes;
}

TEST_P(FilledRowsTest, StoresEveryRowAsFilledABlockAtATime) {
    const FilledCase& c = GetParam();
    const oneapi::tbb::global_control threads(oneapi::tbb::global_control::max_allowed_parallelism,
                                              c.threads);
    const h5::CompoundType type = filledRowType();
    h5::DataSet ours = createChunkedDataSet(m_start, "ours", type, c.options);
    h5::DataSet twin = createChunkedDataSet(m_start, "twin", type, c.options);
    const std::uint64_t rows = c.options.rows;
    std::vector<std::uint8_t> expected;
    for (std::uint64_t row = 0; row < rows; ++row) {
        const std::vector<std::uint8_t> bytes = filledRow(row);
        expected.insert(expected.end(), bytes.begin(), bytes.end());
    }
    std::mutex guard;
    std::vector<int> asked(rows, 0);
    std::uint64_t largest = 0;
    writeAllRows(
        ours,
        [&](std::uint64_t first, std::span<std::uint8_t> out) {
            const std::uint64_t count = out.size() / 16;
            for (std::uint64_t r = 0; r < count; ++r)
                std::memcpy(out.data() + r * 16, filledRow(first + r).data(), 16);
            const std::lock_guard lock(guard);
            largest = std::max(largest, count);
            for (std::uint64_t r = first; r < first + count && r < rows; ++r)
                ++asked[r];
        },
        type);
    EXPECT_LE(largest, c.largestBlock);
    EXPECT_EQ(asked, std::vector<int>(rows, 1));
    EXPECT_EQ(storedRows(ours), expected);
    twin.writeRowBlock(0, expected, type);
    if (c.options.chunkRows != 0) {
        EXPECT_EQ(rawChunks(ours), rawChunks(twin));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FilledRowsTest,
    testing::Values(
        FilledCase{"ShuffleDeflateManyBatches",
                   {.chunkRows = 100, .deflateLevel = 9, .rows = 13'050, .shuffle = true},
                   4,
                   100},
        FilledCase{"ShuffleDeflateManyBatchesOneThread",
                   {.chunkRows = 100, .deflateLevel = 9, .rows = 13'050, .shuffle = true},
                   1,
                   100},
        FilledCase{"DeflateWithoutShuffle",
                   {.chunkRows = 1000, .deflateLevel = 6, .rows = 200'500},
                   4,
                   65'000},
        FilledCase{"Contiguous", {.rows = 150'000}, 4, 65'536}),
    [](const testing::TestParamInfo<FilledCase>& info) { return std::string(info.param.name); });

TEST_F(OtherPipelineTest, ABadBlockAmongManyWritesNone) {
    const h5::CompoundType type =
        h5::CompoundType::naturallyAligned({{"pps", h5::DataType::boolean()}});
    const ChunkedDataSetOptions options{
        .chunkRows = 10, .deflateLevel = 9, .rows = 20, .shuffle = true};
    h5::DataSet good = createChunkedDataSet(m_start, "good", type, options);
    h5::DataSet bad = createChunkedDataSet(m_start, "bad", type, options);
    const std::vector<std::uint8_t> goodRows(20, 1);
    const std::vector<std::uint8_t> badRows(21, 1);
    const std::vector<DataSetRows> blocks{{.dataSet = &good, .rows = goodRows, .memoryType = &type},
                                          {.dataSet = &bad, .rows = badRows, .memoryType = &type}};
    EXPECT_THROW(writeAllRows(blocks), h5::DataTypeException);
    EXPECT_EQ(storedRows(good), std::vector<std::uint8_t>(20, 0));
    EXPECT_EQ(storedRows(bad), std::vector<std::uint8_t>(20, 0));
}

} // namespace
