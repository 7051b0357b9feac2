#include "platform/h5/DataSet.h"

#include "platform/h5/CompoundType.h"
#include "platform/h5/Exceptions.h"
#include "platform/h5/File.h"
#include "testsupport/TemporaryDirectory.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct Pair {
    std::uint64_t id;
    double value;
};

struct IdOnly {
    std::uint64_t id;
};

struct IdAndMissing {
    std::uint64_t id;
    std::uint64_t missing;
};

class DataSetTest : public testing::Test {
protected:
    testsupport::TemporaryDirectory m_folder;
    h5::File m_file = h5::File::create(m_folder.path() / "rows.h5", h5::FileCreationProperties());
    const h5::CompoundType m_pair{
        {{"ID", h5::DataType::uint64(), 0}, {"value", h5::DataType::float64(), 8}}, 16};

    h5::DataSet growable(const std::string& name, bool compressed = false,
                         std::uint64_t chunkRows = 4) {
        h5::DataSetCreationProperties creation;
        creation.setChunkRows(chunkRows);
        if (compressed) {
            creation.addShuffle();
            creation.addDeflate(9);
        }
        creation.setNoAttributesHint();
        h5::DataSetAccessProperties access;
        access.setChunkCache({0, 0, 1.0});
        return m_file.createDataSet(
            name, m_pair, h5::DataSpace::rows(0, h5::DataSpace::s_unlimited), creation, access);
    }
};

TEST_F(DataSetTest, RowsAreWrittenAndReadThroughSelections) {
    h5::DataSet dataSet = growable("d");
    dataSet.resize(6);
    const std::vector<Pair> middle{{3, 0.5}, {4, -1.5}};
    dataSet.write<Pair>(2, middle, m_pair);
    const std::vector<Pair> rows = dataSet.read<Pair>(1, 3, m_pair);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, 0u); // never written: the fill value
    EXPECT_EQ(rows[1].id, 3u);
    EXPECT_EQ(rows[2].value, -1.5);
    EXPECT_EQ(dataSet.rows(), 6u);
    EXPECT_EQ(dataSet.maximumRows(), h5::DataSpace::s_unlimited);
}

TEST_F(DataSetTest, AMemoryTypeOfSomeMembersConvertsByName) {
    h5::DataSet dataSet = growable("d");
    dataSet.resize(2);
    const std::vector<Pair> rows{{7, 1.0}, {9, 2.0}};
    dataSet.write<Pair>(0, rows, m_pair);
    const h5::CompoundType idOnly({{"ID", h5::DataType::uint64(), 0}}, 8);
    const std::vector<IdOnly> ids = dataSet.read<IdOnly>(0, 2, idOnly);
    EXPECT_EQ(ids[1].id, 9u);
    const h5::CompoundType withMissing(
        {{"missing", h5::DataType::uint64(), 8}, {"ID", h5::DataType::uint64(), 0}}, 16);
    const std::vector<IdAndMissing> read = dataSet.read<IdAndMissing>(0, 2, withMissing);
    EXPECT_EQ(read[0].id, 7u);
    EXPECT_EQ(read[0].missing, 0u);
}

TEST_F(DataSetTest, RowsOutsideTheDataSetAreRefusedBeforeReading) {
    h5::DataSet dataSet = growable("d");
    dataSet.resize(3);
    EXPECT_THROW(dataSet.read<Pair>(2, 5, m_pair), h5::DataSetException);
    EXPECT_THROW(dataSet.read<Pair>(4, 0, m_pair), h5::DataSetException);
    EXPECT_EQ(dataSet.read<Pair>(3, 0, m_pair).size(), 0u);
}

TEST_F(DataSetTest, AnExtentThatNoStoredDataBacksIsRefusedWithoutAllocating) {
    h5::DataSet dataSet = growable("d", true);
    dataSet.resize(1'000'000'000'000ull);
    EXPECT_THROW(dataSet.read<Pair>(0, dataSet.rows(), m_pair), h5::DataSetException);
    // A small read of rows never written still gives their fill value.
    EXPECT_EQ(dataSet.read<Pair>(10, 1000, m_pair).size(), 1000u);
}

TEST_F(DataSetTest, ALargeReadBackedByCompressedDataPasses) {
    h5::DataSet dataSet = growable("d", true, 100'000);
    const std::vector<Pair> rows(5'000'000, Pair{1, 0.0}); // 80 MB that compress very well
    dataSet.resize(rows.size());
    dataSet.write<Pair>(0, rows, m_pair);
    EXPECT_EQ(dataSet.read<Pair>(0, rows.size(), m_pair).size(), rows.size());
}

TEST_F(DataSetTest, AMemoryTypeOfAnotherSizeIsRefused) {
    h5::DataSet dataSet = growable("d");
    dataSet.resize(1);
    const std::vector<IdOnly> rows{{1}};
    EXPECT_THROW(dataSet.write<IdOnly>(0, rows, m_pair), h5::DataTypeException);
    EXPECT_THROW(dataSet.read<IdOnly>(0, 1, m_pair), h5::DataTypeException);
}

TEST_F(DataSetTest, ADataSetOfTwoDimensionsHasNoRows) {
    const hsize_t dims[2] = {2, 2};
    const hid_t space = H5Screate_simple(2, dims, nullptr);
    H5Dclose(H5Dcreate2(m_file.id(), "matrix", H5T_NATIVE_DOUBLE, space, H5P_DEFAULT, H5P_DEFAULT,
                        H5P_DEFAULT));
    H5Sclose(space);
    const h5::DataSet matrix = m_file.dataSet("matrix");
    EXPECT_THROW(matrix.rows(), h5::DataSpaceException);
    EXPECT_THROW(matrix.read<double>(0, 1, h5::DataType::float64()), h5::DataSpaceException);
}

TEST_F(DataSetTest, CreationAndAccessPropertiesAreReadBack) {
    // The no-attributes hint shapes the dataset's header as it is created;
    // only the handle of the creation reports it.
    EXPECT_TRUE(growable("d", true).creationProperties().noAttributesHint());
    m_file.flush();
    h5::DataSetAccessProperties noCache;
    noCache.setChunkCache({0, 0, 1.0});
    const h5::DataSet dataSet = m_file.dataSet("d", noCache);
    const h5::DataSetCreationProperties creation = dataSet.creationProperties();
    EXPECT_EQ(creation.chunkRows(), 4u);
    ASSERT_EQ(creation.filters().size(), 2u);
    EXPECT_EQ(creation.filters()[0].id, H5Z_FILTER_SHUFFLE);
    EXPECT_EQ(creation.filters()[1], (h5::Filter{H5Z_FILTER_DEFLATE, {9}}));
    EXPECT_EQ(dataSet.accessProperties().chunkCache(), (h5::ChunkCache{0, 0, 1.0}));
    EXPECT_EQ(m_file.dataSet("d").creationProperties().chunkRows(), 4u);
}

} // namespace
