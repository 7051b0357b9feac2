/*
 * Exercises datasets of rows: partial reads and writes, conversion between record layouts,
 * padding, transfer buffers, creation and access properties, and string members. Most tests get a
 * dataset from a helper of their fixture, grow it where it starts empty, write through a memory
 * type and read the rows back. The memory type must describe the C++ record passed with it, and
 * its members are matched to those in the file by name. Refusals are tested by the kind of
 * exception, and some also check that the stored rows are unchanged.
 */
#include "platform/h5/DataSet.h"

#include "platform/h5/CompoundType.h"
#include "platform/h5/Exceptions.h"
#include "platform/h5/File.h"
#include "testsupport/TemporaryDirectory.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Must keep the layout that m_pair describes: id at 0, value at 8, 16 bytes in all.
struct Pair {
    std::uint64_t id;
    double value;
};

struct IdOnly {
    std::uint64_t id;
};

// The second member has no counterpart in the datasets of Pair, which is what the test using it
// needs.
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

    // Creates a dataset of Pair with zero rows and no upper limit, so callers have to resize it
    // before they write. HDF5 allows such growth only for chunked storage, hence the chunk size
    // even without compression.
    h5::DataSet growable(const std::string& name, bool compressed = false,
                         std::uint64_t chunkRows = 4) {
        h5::DataSetCreationProperties creation;
        creation.setChunkRows(chunkRows);
        if (compressed) {
            // Filters run in the order they are added. Shuffle groups bytes of equal significance
            // together, which helps deflate only if it comes first.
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
    // The arguments are the first row and the number of rows. This covers rows 1 to 3 of the file
    // while the write touched rows 2 and 3, so rows[1] is row 2 of the file.
    const std::vector<Pair> rows = dataSet.read<Pair>(1, 3, m_pair);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, 0u); // never written: the fill value
    EXPECT_EQ(rows[1].id, 3u);
    EXPECT_EQ(rows[2].value, -1.5);
    EXPECT_EQ(dataSet.rows(), 6u);
    EXPECT_EQ(dataSet.maximumRows(), h5::DataSpace::s_unlimited);
}

// A record whose members leave bytes 1 to 7 and 12 to 15 free.
struct Padded {
    std::uint8_t flag;
    std::uint32_t count;
    std::uint64_t id;
};

TEST_F(DataSetTest, ThePaddingOfRecordsReachesTheFileAsZeros) {
    const h5::CompoundType type({{"flag", h5::DataType::uint8(), offsetof(Padded, flag)},
                                 {"count", h5::DataType::uint32(), offsetof(Padded, count)},
                                 {"id", h5::DataType::uint64(), offsetof(Padded, id)}},
                                sizeof(Padded));
    h5::DataSet dataSet =
        m_file.createDataSet("padded", type, h5::DataSpace::fixedRows(2),
                             h5::DataSetCreationProperties(), h5::DataSetAccessProperties());
    std::vector<Padded> records(2);
    // Gives the padding a value that can be recognized. The members are then assigned one by one,
    // because assigning a whole record could overwrite the padding too.
    std::memset(records.data(), 0xAB, sizeof(Padded) * records.size());
    records[0].flag = 1;
    records[0].count = 2;
    records[0].id = 3;
    records[1].flag = 4;
    records[1].count = 5;
    records[1].id = 6;
    dataSet.write<Padded>(0, records, type);
    const std::vector<Padded> stored = dataSet.read<Padded>(0, 2, type);
    // The expected image starts as zeros and receives only the bytes of members, so the padding
    // stays zero in it.
    std::vector<std::uint8_t> expected(sizeof(Padded) * 2, 0);
    for (std::size_t row = 0; row < 2; ++row) {
        std::memcpy(&expected[row * sizeof(Padded)], &records[row].flag, 1);
        // count and id lie next to each other at 4 and 8, so one copy of 12 bytes takes both. The
        // flag is copied alone because bytes 1 to 3 after it are padding.
        std::memcpy(&expected[row * sizeof(Padded) + offsetof(Padded, count)], &records[row].count,
                    sizeof(Padded) - offsetof(Padded, count));
    }
    // Comparing raw bytes brings the padding into the check, which comparing members would not.
    EXPECT_EQ(std::memcmp(stored.data(), expected.data(), expected.size()), 0);
    EXPECT_EQ(stored[1].id, 6u);
}

TEST(CompoundMemberBytes, NestedMembersCountOneByOneAndTheGapsArePadding) {
    const h5::CompoundType inner(
        {{"a", h5::DataType::uint8(), 0}, {"b", h5::DataType::uint16(), 2}}, 4);
    const h5::CompoundType outer(
        {{"x", h5::DataType::uint64(), 0}, {"inner", inner, 8}, {"y", h5::DataType::uint8(), 12}},
        16);
    // The ranges are half-open, and neighbours are merged. x covers 0 to 8 and a of inner covers 8
    // to 9, which gives {0, 9}. Byte 9 is a gap inside inner. Its b covers 10 to 12 and y covers
    // 12 to 13, which gives {10, 13}, and the last three bytes are padding.
    EXPECT_EQ(outer.memberBytes(),
              (std::vector<std::pair<std::size_t, std::size_t>>{{0, 9}, {10, 13}}));
}

TEST_F(DataSetTest, AMemoryTypeOfSomeMembersConvertsByName) {
    h5::DataSet dataSet = growable("d");
    dataSet.resize(2);
    const std::vector<Pair> rows{{7, 1.0}, {9, 2.0}};
    dataSet.write<Pair>(0, rows, m_pair);
    // Describes only the ID in records of 8 bytes, so the value of each row is left out of the
    // read.
    const h5::CompoundType idOnly({{"ID", h5::DataType::uint64(), 0}}, 8);
    const std::vector<IdOnly> ids = dataSet.read<IdOnly>(0, 2, idOnly);
    EXPECT_EQ(ids[1].id, 9u);
    // The members are listed in the reverse order of their offsets, since the offset and not the
    // position in the list places them. No member of the file is called "missing", so nothing is
    // converted into it and it must read as 0.
    const h5::CompoundType withMissing(
        {{"missing", h5::DataType::uint64(), 8}, {"ID", h5::DataType::uint64(), 0}}, 16);
    const std::vector<IdAndMissing> read = dataSet.read<IdAndMissing>(0, 2, withMissing);
    EXPECT_EQ(read[0].id, 7u);
    EXPECT_EQ(read[0].missing, 0u);
}

// A write of one member over more rows than a conversion buffer holds
// goes piece by piece and keeps the other member of every row.
TEST_F(DataSetTest, AMemberWrittenOverMoreRowsThanTheConversionBufferKeepsTheOthers) {
    // With a default of 1 MiB this gives 196,608 rows of 16 bytes, three times what the buffer
    // holds. At 10,000 rows to a chunk they span 20 chunks, the last one partly filled.
    constexpr std::uint64_t count = 3 * h5::DataTransferProperties::s_default_conversion_bytes / 16;
    h5::DataSet dataSet = growable("d", true, 10'000);
    dataSet.resize(count);
    std::vector<Pair> rows(count);
    for (std::uint64_t k = 0; k < count; ++k)
        rows[k] = {k, 0.5 * static_cast<double>(k)};
    dataSet.write<Pair>(0, rows, m_pair);
    const h5::CompoundType idOnly({{"ID", h5::DataType::uint64(), 0}}, 8);
    std::vector<IdOnly> ids(count);
    // The ids now count down, so row 0 goes from 0 to 196,608 and the last row from 196,607 to 1.
    for (std::uint64_t k = 0; k < count; ++k)
        ids[k] = {count - k};
    dataSet.write<IdOnly>(0, ids, idOnly);
    const std::vector<Pair> read = dataSet.read<Pair>(0, count, m_pair);
    for (const std::uint64_t k : {std::uint64_t{0}, count / 2, count - 1}) {
        EXPECT_EQ(read[k].id, count - k) << "row " << k;
        EXPECT_EQ(read[k].value, 0.5 * static_cast<double>(k)) << "row " << k;
    }
}

// The conversion buffer of a transfer holds the transfer, at most HDF5's
// default of 1 MiB, at least one element.
struct ConversionCase {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::uint64_t rows;
    std::size_t elementSize;
    std::size_t bytes;
};

class ConversionBytes : public testing::TestWithParam<ConversionCase> {};

TEST_P(ConversionBytes, FitTheTransferWithinTheDefault) {
    EXPECT_EQ(h5::conversionBytesFor(GetParam().rows, GetParam().elementSize), GetParam().bytes);
}

// The result is a whole number of elements. For 24-byte elements 1,048,576 / 24 is rounded down to
// 43,690, which gives 1,048,560 bytes. Going below one element is not allowed, so 3 MiB elements
// exceed the default and zero rows still give 8 bytes. The byte count of HugeRowCount does not fit
// in 64 bits, yet the result must be the cap.
INSTANTIATE_TEST_SUITE_P(
    Transfers, ConversionBytes,
    testing::Values(ConversionCase{"OneRow", 1, 16, 16},
                    ConversionCase{"ASmallColumn", 300, 8, 2400},
                    ConversionCase{"JustTheDefault", 65'536, 16, 1u << 20},
                    ConversionCase{"MoreThanTheDefault", 1'000'000, 16, 1u << 20},
                    ConversionCase{"ElementsThatDoNotDivideTheDefault", 1'000'000, 24,
                                   43'690 * 24},
                    ConversionCase{"AnElementLargerThanTheDefault", 5, 3u << 20, 3u << 20},
                    ConversionCase{"NoRows", 0, 8, 8},
                    ConversionCase{"HugeRowCount", ~0ull, 8, 1u << 20}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataTransferProperties, TheConversionBytesAreReadBack) {
    h5::DataTransferProperties transfer;
    EXPECT_EQ(transfer.conversionBytes(), h5::DataTransferProperties::s_default_conversion_bytes);
    transfer.setConversionBytes(4096);
    EXPECT_EQ(transfer.conversionBytes(), 4096u);
}

TEST_F(DataSetTest, RowsOutsideTheDataSetAreRefusedBeforeReading) {
    h5::DataSet dataSet = growable("d");
    dataSet.resize(3);
    EXPECT_THROW(dataSet.read<Pair>(2, 5, m_pair), h5::DataSetException);
    // The start is checked even when no rows are asked for: 4 lies beyond the 3 rows and is
    // refused, while 3, just at the end, is a valid empty read.
    EXPECT_THROW(dataSet.read<Pair>(4, 0, m_pair), h5::DataSetException);
    EXPECT_EQ(dataSet.read<Pair>(3, 0, m_pair).size(), 0u);
}

TEST_F(DataSetTest, AnExtentThatNoStoredDataBacksIsRefusedWithoutAllocating) {
    h5::DataSet dataSet = growable("d", true);
    // Resizing stores no rows, so the dataset claims 16 TB that no data stands behind. The read
    // has to fail with the wrapper's own exception, not with a failed allocation of that size.
    dataSet.resize(1'000'000'000'000ull);
    EXPECT_THROW(dataSet.read<Pair>(0, dataSet.rows(), m_pair), h5::DataSetException);
    // A small read of rows never written still gives their fill value.
    EXPECT_EQ(dataSet.read<Pair>(10, 1000, m_pair).size(), 1000u);
}

TEST_F(DataSetTest, ALargeReadBackedByCompressedDataPasses) {
    // The counterpart of the test above. The stored data is far smaller than the 80 MB read, so a
    // rule that simply compared the two sizes would refuse valid data.
    h5::DataSet dataSet = growable("d", true, 100'000);
    const std::vector<Pair> rows(5'000'000, Pair{1, 0.0}); // 80 MB that compress very well
    dataSet.resize(rows.size());
    dataSet.write<Pair>(0, rows, m_pair);
    EXPECT_EQ(dataSet.read<Pair>(0, rows.size(), m_pair).size(), rows.size());
}

// m_pair describes 16 bytes and IdOnly has 8. Without the check a transfer of one row would run 8
// bytes past the end of the vector.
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
    // The wrapper's helpers for spaces make rows only, so the matrix is created with HDF5
    // directly. Its handle is closed at once and the wrapper opens the dataset again by name.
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
    // HDF5 keeps creation properties in the file but not access properties. The cache settings
    // belong to one opening of the dataset and have to be passed again here to be read back.
    h5::DataSetAccessProperties noCache;
    noCache.setChunkCache({0, 0, 1.0});
    const h5::DataSet dataSet = m_file.dataSet("d", noCache);
    const h5::DataSetCreationProperties creation = dataSet.creationProperties();
    EXPECT_EQ(creation.chunkRows(), 4u);
    ASSERT_EQ(creation.filters().size(), 2u);
    // The position in the list matters as well as the presence: it shows that shuffle runs before
    // deflate.
    EXPECT_EQ(creation.filters()[0].id, H5Z_FILTER_SHUFFLE);
    EXPECT_EQ(creation.filters()[1], (h5::Filter{H5Z_FILTER_DEFLATE, {9}}));
    EXPECT_EQ(dataSet.accessProperties().chunkCache(), (h5::ChunkCache{0, 0, 1.0}));
    EXPECT_EQ(m_file.dataSet("d").creationProperties().chunkRows(), 4u);
}

// Rows of a scale and a name, as the filters of a result are stored.
class StringMemberTest : public DataSetTest {
protected:
    // The name is a pointer in memory, so it takes 8 bytes after the scale. m_scale describes the
    // scale alone in 8 bytes, which lets a plain vector of integers serve as the rows of that one
    // member.
    const h5::CompoundType m_named{
        {{"scale", h5::DataType::uint64(), 0}, {"name", h5::DataType::utf8String(), 8}}, 16};
    const h5::CompoundType m_scale{{{"scale", h5::DataType::uint64(), 0}}, 8};

    h5::DataSet named(std::uint64_t rows) {
        h5::DataSetCreationProperties creation;
        creation.setChunkRows(2);
        creation.addDeflate(9);
        return m_file.createDataSet("named", m_named, h5::DataSpace::fixedRows(rows), creation,
                                    h5::DataSetAccessProperties());
    }

    void writeScales(h5::DataSet& dataSet, const std::vector<std::uint64_t>& scales) {
        dataSet.write<std::uint64_t>(0, scales, m_scale);
    }
};

const std::string s_non_ascii = "passe-bas \xc3\xa9t\xc3\xa9 \xe9\x9b\xbb\xe6\xa5\xb5";

TEST_F(StringMemberTest, StringsRoundTripAndLeaveTheOtherMembersAsTheyAre) {
    h5::DataSet dataSet = named(4);
    writeScales(dataSet, {1, 2, 3, 4});
    // Covers an ordinary name, an empty one, one with multi-byte characters and one much longer
    // than the record that refers to it.
    const std::vector<std::string> names{"lowpass", "", s_non_ascii, std::string(10000, 'x')};
    dataSet.writeStrings(0, names, "name");
    const std::vector<std::string> middle{"a", "b"};
    // Overwrites rows 1 and 2 only, so the empty and the non-ASCII name are replaced while the
    // first and the long one must survive.
    dataSet.writeStrings(1, middle, "name");
    m_file.flush();
    // The File is a temporary that is gone after this statement, so the reads below also depend on
    // the dataset working without it.
    const h5::DataSet reopened =
        h5::File::open(m_folder.path() / "rows.h5", h5::File::Access::ReadOnly).dataSet("named");
    EXPECT_EQ(reopened.readStrings(0, 4, "name"),
              (std::vector<std::string>{"lowpass", "a", "b", std::string(10000, 'x')}));
    EXPECT_EQ(reopened.readStrings(2, 1, "name"), (std::vector<std::string>{"b"}));
    // Writing names touches records that also hold a scale, so the scales written first must still
    // be there.
    EXPECT_EQ(reopened.read<std::uint64_t>(0, 4, m_scale),
              (std::vector<std::uint64_t>{1, 2, 3, 4}));
    dataSet.writeStrings(2, std::vector<std::string>{s_non_ascii}, "name");
    EXPECT_EQ(dataSet.readStrings(2, 1, "name").front(), s_non_ascii);
}

// A row that was never written has no text behind it, and it must still give an empty std::string.
// Reading zero rows at the very end is valid and gives an empty list.
TEST_F(StringMemberTest, AStringNeverWrittenReadsAsEmpty) {
    const h5::DataSet dataSet = named(3);
    EXPECT_EQ(dataSet.readStrings(0, 3, "name"), (std::vector<std::string>(3)));
    EXPECT_TRUE(dataSet.readStrings(3, 0, "name").empty());
}

// A case makes a one-row dataset in which the named member can't be used as a variable-length
// string.
struct NotAString {
    const char* name;
    std::function<h5::DataSet(h5::File&)> create;
    const char* member;
};

class NotAStringTest : public StringMemberTest, public testing::WithParamInterface<NotAString> {};

// Row 0 exists in each case, so the exception comes from the type and not from the range of rows.
TEST_P(NotAStringTest, IsRefusedForReadingAndWriting) {
    h5::DataSet dataSet = GetParam().create(m_file);
    const std::vector<std::string> names{"a"};
    EXPECT_THROW(dataSet.readStrings(0, 1, GetParam().member), h5::DataTypeException);
    EXPECT_THROW(dataSet.writeStrings(0, names, GetParam().member), h5::DataTypeException);
}

h5::DataSet oneRow(h5::File& file, const h5::DataType& type) {
    return file.createDataSet("one", type, h5::DataSpace::fixedRows(1),
                              h5::DataSetCreationProperties(), h5::DataSetAccessProperties());
}

// The HDF5 type id is handed to h5::DataType and is not closed here.
h5::DataType fixedString(std::size_t size) {
    const hid_t type = H5Tcopy(H5T_C_S1);
    H5Tset_size(type, size);
    return h5::DataType(type);
}

INSTANTIATE_TEST_SUITE_P(
    Members, NotAStringTest,
    testing::Values(
        NotAString{"AnInteger",
                   [](h5::File& f) {
                       return oneRow(f, h5::CompoundType({{"name", h5::DataType::uint64(), 0}}, 8));
                   },
                   "name"},
        NotAString{"AFixedLengthString",
                   [](h5::File& f) {
                       return oneRow(f, h5::CompoundType({{"name", fixedString(8), 0}}, 8));
                   },
                   "name"},
        NotAString{"AMissingMember",
                   [](h5::File& f) {
                       // The member differs from the requested one only in the case of its first
                       // letter, so the lookup must not ignore case. A variable-length string
                       // takes the size of a pointer in memory.
                       return oneRow(f, h5::CompoundType({{"Name", h5::DataType::utf8String(), 0}},
                                                         sizeof(char*)));
                   },
                   "name"},
        NotAString{"RowsThatAreNoCompound",
                   [](h5::File& f) { return oneRow(f, h5::DataType::utf8String()); }, "name"}),
    [](const testing::TestParamInfo<NotAString>& info) { return info.param.name; });

TEST_F(StringMemberTest, AStringHoldingANulIsRefusedBeforeAnythingIsWritten) {
    h5::DataSet dataSet = named(2);
    dataSet.writeStrings(0, std::vector<std::string>{"kept", "kept too"}, "name");
    // The explicit length of 7 keeps the NUL inside the string; without it the text would end
    // after "cut". The good string comes first, so a check made row by row during the write would
    // already have replaced "kept".
    const std::vector<std::string> cut{"new", std::string("cut\0off", 7)};
    EXPECT_THROW(dataSet.writeStrings(0, cut, "name"), h5::DataTypeException);
    EXPECT_EQ(dataSet.readStrings(0, 2, "name"), (std::vector<std::string>{"kept", "kept too"}));
}

// Two rows from row 2 would need row 3, but the rows end at 2. Both directions must refuse this as
// a whole.
TEST_F(StringMemberTest, RowsOutsideTheDataSetAreRefused) {
    h5::DataSet dataSet = named(3);
    const std::vector<std::string> two{"a", "b"};
    EXPECT_THROW(dataSet.readStrings(2, 2, "name"), h5::DataSetException);
    EXPECT_THROW(dataSet.writeStrings(2, two, "name"), h5::DataSetException);
}

TEST_F(StringMemberTest, AnExtentThatNoStoredDataBacksIsRefusedWithoutAllocating) {
    h5::DataSetCreationProperties creation;
    creation.setChunkRows(4);
    creation.addDeflate(9);
    // The size is claimed at creation this time, without any resize. Strings are read by a method
    // of their own, so the refusal is tested for it separately.
    h5::DataSet dataSet =
        m_file.createDataSet("claimed", m_named, h5::DataSpace::fixedRows(1'000'000'000'000ull),
                             creation, h5::DataSetAccessProperties());
    EXPECT_THROW(dataSet.readStrings(0, dataSet.rows(), "name"), h5::DataSetException);
}

} // namespace
