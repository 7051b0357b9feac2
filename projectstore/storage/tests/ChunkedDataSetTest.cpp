/*
 * Creates datasets through createChunkedDataSet and ChunkedDataSetMaker and checks the chunk
 * length, extent, filters and handle settings that come out. The parameterized cases write a
 * dataset, close the file and inspect it through a fresh read-only handle, so they see what was
 * stored. The handle tests look at the returned DataSet instead, because a chunk cache setting
 * belongs to an open handle and is not kept in the file. The maker tests run one maker over many
 * lengths and hold each result to the same values as a dataset created on its own.
 */
#include "projectstore/storage/ChunkedDataSet.h"

#include "StorageTestFiles.h"
#include "platform/h5/File.h"
#include "platform/h5/Group.h"
#include "projectstore/storage/ResultDataRecords.h"
#include "testsupport/TemporaryDirectory.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const std::string s_shuffle = "shuffle";
const std::string s_deflate9 = "deflate 9";
// Expected as the maximum when a chunked dataset is created without a row count; one created with
// rows gets that count as its maximum and cannot grow.
constexpr std::uint64_t s_unlimited = h5::DataSpace::s_unlimited;

// One set of options and what the stored dataset must report. chunkRows is the resulting chunk
// length, not the requested one: options asking for 1000 with 300 rows give 300 here.
struct Creation {
    const char* name;
    ChunkedDataSetOptions options;
    std::uint64_t chunkRows; // 0: not chunked
    std::uint64_t rows;
    std::uint64_t maximumRows;
    std::vector<std::string> filters;
};

class ChunkedDataSetTest : public testing::TestWithParam<Creation> {
protected:
    // Must stay declared before m_path, whose initializer calls path() on it; members are
    // initialized in the order of their declaration.
    testsupport::TemporaryDirectory m_folder;
    std::filesystem::path m_path = m_folder.path() / "created.h5";
};

TEST_P(ChunkedDataSetTest, HasTheChunksExtentAndFiltersAskedFor) {
    {
        // The inner scope closes the file before it is opened again below, so the checks read
        // stored properties and not the state of the creating handle.
        h5::File file = h5::File::create(m_path, h5::FileCreationProperties());
        createChunkedDataSet(file, "d", createStackType(), GetParam().options);
    }
    const h5::DataSet dataSet = h5::File::open(m_path, h5::File::Access::ReadOnly).dataSet("d");
    const h5::DataSetCreationProperties creation = dataSet.creationProperties();
    EXPECT_EQ(creation.chunkRows(), GetParam().chunkRows);
    EXPECT_EQ(dataSet.rows(), GetParam().rows);
    EXPECT_EQ(dataSet.maximumRows(), GetParam().maximumRows);
    EXPECT_EQ(storagetest::filterNames(creation.filters()), GetParam().filters);
}

// Chunks hold min(chunkRows, rows) rows once a length is given: 2500 rows keep chunks of 1000,
// while 300 rows get one chunk of 300. With no length the requested 1000 stands. Zero chunkRows
// gives a dataset of fixed size and drops deflate and shuffle, since HDF5 filters work only on
// chunked storage. Where both filters apply, shuffle is expected first: HDF5 runs them in this
// order when writing, and deflate gains only from bytes already regrouped.
INSTANTIATE_TEST_SUITE_P(
    Project, ChunkedDataSetTest,
    testing::Values(
        Creation{"DevicesAndElectrodes",
                 {.chunkRows = 50, .deflateLevel = 9},
                 50,
                 0,
                 s_unlimited,
                 {s_deflate9}},
        Creation{"ChannelsStatusesResults",
                 {.chunkRows = 50, .deflateLevel = 9, .shuffle = true},
                 50,
                 0,
                 s_unlimited,
                 {s_shuffle, s_deflate9}},
        Creation{"SamplesOfAnEmptyStartCanGrow",
                 {.chunkRows = 1000, .deflateLevel = 9, .noChunkCache = true, .shuffle = true},
                 1000,
                 0,
                 s_unlimited,
                 {s_shuffle, s_deflate9}},
        Creation{"SamplesOfAStartHaveAFixedLength",
                 {.chunkRows = 1000,
                  .deflateLevel = 9,
                  .rows = 5000,
                  .noChunkCache = true,
                  .noAttributesHint = true,
                  .shuffle = true},
                 1000,
                 5000,
                 5000,
                 {s_shuffle, s_deflate9}},
        Creation{"CurvesOf2500RowsChunkBy1000",
                 {.chunkRows = 1000, .deflateLevel = 9, .rows = 2500, .shuffle = true},
                 1000,
                 2500,
                 2500,
                 {s_shuffle, s_deflate9}},
        Creation{"CurvesOf300RowsChunkBy300",
                 {.chunkRows = 1000, .deflateLevel = 9, .rows = 300, .shuffle = true},
                 300,
                 300,
                 300,
                 {s_shuffle, s_deflate9}},
        Creation{"NoChunkingMeansNoFilters",
                 {.chunkRows = 0, .deflateLevel = 9, .rows = 7},
                 0,
                 7,
                 7,
                 {}},
        Creation{"NoChunkingAndNoRowsIsEmptyForGood",
                 {.chunkRows = 0, .deflateLevel = 9, .shuffle = true},
                 0,
                 0,
                 0,
                 {}}),
    [](const testing::TestParamInfo<Creation>& info) { return std::string(info.param.name); });

TEST(ChunkedDataSetHandleTest, TheReturnedHandleCarriesTheCacheAndTheHint) {
    testsupport::TemporaryDirectory folder;
    h5::File file = h5::File::create(folder.path() / "h.h5", h5::FileCreationProperties());
    const h5::DataSet bare =
        createChunkedDataSet(file, "bare", createStackType(), {.chunkRows = 1000, .rows = 10});
    const h5::DataSet tuned = createChunkedDataSet(
        file, "tuned", createStackType(),
        {.chunkRows = 1000, .rows = 10, .noChunkCache = true, .noAttributesHint = true});
    // Only the tuned handle has its cache compared in full. For the bare one a slot count other
    // than zero is enough, which keeps the test independent of the exact default.
    EXPECT_EQ(tuned.accessProperties().chunkCache(), (h5::ChunkCache{0, 0, 1.0}));
    EXPECT_NE(bare.accessProperties().chunkCache().hashSlots, 0u);
    EXPECT_TRUE(tuned.creationProperties().noAttributesHint());
    EXPECT_FALSE(bare.creationProperties().noAttributesHint());
}

TEST(ChunkedDataSetHandleTest, MissingParentGroupsAreCreated) {
    testsupport::TemporaryDirectory folder;
    h5::File file = h5::File::create(folder.path() / "p.h5", h5::FileCreationProperties());
    // Neither "timeseries" nor "17" exists beforehand, so the call has to make both groups on the
    // way to "data".
    createChunkedDataSet(file, "timeseries/17/data", createStackType(), {.chunkRows = 1000});
    EXPECT_TRUE(file.group("timeseries").group("17").exists("data"));
}

// One maker for datasets of many lengths, in turn: each gets chunks of
// min(1000, rows) rows, whatever the length made before it.
struct MadeLength {
    const char* name;
    std::uint64_t rows;
    std::uint64_t chunkRows;
};

// Long and short lengths alternate so that a chunk length left over from the previous dataset
// would show: the expected chunks go 1000, 1, 1000, 999, 1000, 37. The length 1001 still uses
// chunks of 1000 and needs a second one for its last row.
const std::vector<MadeLength> s_made_lengths{
    {"ManyChunks", 4321, 1000},    {"OneRow", 1, 1},
    {"OneFullChunk", 1000, 1000},  {"ShortOfAChunk", 999, 999},
    {"AChunkAndARow", 1001, 1000}, {"AFewRows", 37, 37},
};

TEST(ChunkedDataSetMakerTest, EachDataSetIsTheOneThatCreateChunkedDataSetMakes) {
    // The options carry no row count; the maker takes the length with each create call, while
    // createChunkedDataSet needs it set in the copy made inside the loop.
    const ChunkedDataSetOptions options{.chunkRows = 1000,
                                        .deflateLevel = 9,
                                        .noChunkCache = true,
                                        .noAttributesHint = true,
                                        .shuffle = true};
    testsupport::TemporaryDirectory folder;
    h5::File file = h5::File::create(folder.path() / "m.h5", h5::FileCreationProperties());
    ChunkedDataSetMaker maker(options);
    for (const MadeLength& length : s_made_lengths) {
        SCOPED_TRACE(length.name);
        ChunkedDataSetOptions sized = options;
        sized.rows = length.rows;
        const h5::DataSet alone = createChunkedDataSet(file, std::string("alone") + length.name,
                                                       createStackType(), sized);
        const h5::DataSet made =
            maker.create(file, std::string("made") + length.name, createStackType(), length.rows);
        // Both datasets are held to the same literal expectations, so a mistake shared by the two
        // ways of creating them would still fail.
        for (const h5::DataSet* dataSet : {&alone, &made}) {
            const h5::DataSetCreationProperties creation = dataSet->creationProperties();
            EXPECT_EQ(creation.chunkRows(), length.chunkRows);
            EXPECT_EQ(dataSet->rows(), length.rows);
            EXPECT_EQ(dataSet->maximumRows(), length.rows);
            EXPECT_EQ(storagetest::filterNames(creation.filters()),
                      (std::vector<std::string>{s_shuffle, s_deflate9}));
            EXPECT_TRUE(creation.noAttributesHint());
            EXPECT_EQ(dataSet->accessProperties().chunkCache(), (h5::ChunkCache{0, 0, 1.0}));
            EXPECT_TRUE(dataSet->storedType() == createStackType());
        }
    }
}

// The maker refuses missing chunking in its constructor and a length of zero in create. That
// differs from createChunkedDataSet, where zero rows with chunks mean a dataset that can grow. The
// last check shows that the refused call left no dataset behind.
TEST(ChunkedDataSetMakerTest, OptionsWithoutChunksAndDataSetsOfNoRowsAreRefused) {
    EXPECT_THROW(ChunkedDataSetMaker({.rows = 10}), std::invalid_argument);
    testsupport::TemporaryDirectory folder;
    h5::File file = h5::File::create(folder.path() / "z.h5", h5::FileCreationProperties());
    ChunkedDataSetMaker maker({.chunkRows = 1000, .shuffle = true});
    EXPECT_THROW(maker.create(file, "empty", createStackType(), 0), std::invalid_argument);
    EXPECT_FALSE(file.exists("empty"));
}

} // namespace
