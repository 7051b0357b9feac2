/*
 * Checks the path that reads the stored chunks of a dataset and decodes them without HDF5's
 * filters. A read first decides whether the storage and the asked members fit that path and gives
 * nothing if HDF5 has to read the rows; otherwise it returns chunks that are decoded one by one
 * into a shared row buffer. The tests compare the result with HDF5's own read and with the written
 * values, then go through the storages that must be declined and the damaged chunks that must fail
 * on decoding. One fixture makes the datasets, with rows computed from their index so that any
 * range can be checked.
 */
#include "platform/h5/StoredRows.h"

#include "platform/h5/CompoundType.h"
#include "platform/h5/File.h"
#include "platform/h5/LibraryCall.h"
#include "platform/h5/RawChunks.h"
#include "testsupport/TemporaryDirectory.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A stored record with padding: a flag, two doubles and a count.
struct Stored {
    // On common 64-bit platforms the members lie at 0, 8, 16 and 24 in a record of 32 bytes, with
    // 7 bytes of padding after the flag and 4 at the end.
    std::uint8_t flag;
    double a;
    double b;
    std::uint32_t count;
};

// The memory rows read back: some of the members, in another order.
struct Read {
    // Here b comes first, then flag at 8 and a at 16, in 24 bytes, so copying the stored record
    // straight through would give wrong members.
    double b;
    std::uint8_t flag;
    double a;
};

const h5::CompoundType& storedType() {
    // Built once, on first use. The offsets come from offsetof, so the type follows whatever
    // padding the compiler chose.
    static const h5::CompoundType type({{"flag", h5::DataType::boolean(), offsetof(Stored, flag)},
                                        {"a", h5::DataType::float64(), offsetof(Stored, a)},
                                        {"b", h5::DataType::float64(), offsetof(Stored, b)},
                                        {"count", h5::DataType::uint32(), offsetof(Stored, count)}},
                                       sizeof(Stored));
    return type;
}

const h5::CompoundType& readType() {
    // Members are matched to the stored ones by name. "count" is missing on purpose: members that
    // are not asked for have to be skipped.
    static const h5::CompoundType type({{"b", h5::DataType::float64(), offsetof(Read, b)},
                                        {"flag", h5::DataType::boolean(), offsetof(Read, flag)},
                                        {"a", h5::DataType::float64(), offsetof(Read, a)}},
                                       sizeof(Read));
    return type;
}

// Values that a conversion must leave bit for bit: NaNs with payloads and
// signs, infinities, the extremes, subnormals, signed zeros.
double hostileValue(std::uint64_t k) {
    // bit_cast sets the exact bit pattern of the NaNs, which a plain literal could not express.
    const double values[] = {std::bit_cast<double>(0x7ff8'0000'dead'beefull),
                             std::bit_cast<double>(0xfff0'0000'0000'0001ull),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::lowest(),
                             std::numeric_limits<double>::denorm_min(),
                             -0.0,
                             0.0,
                             1.0 / 3.0};
    return values[k % std::size(values)] + 0.0 * static_cast<double>(k);
}

// Row k is a pure function of k, so a test can recompute any row without keeping what was written.
Stored storedRow(std::uint64_t k) {
    Stored row{};
    row.flag = static_cast<std::uint8_t>(k % 3 == 0);
    // Even rows take a special value; odd ones a huge finite one, such as 7e300 for row 7.
    row.a = k % 2 == 0 ? hostileValue(k) : static_cast<double>(k) * 1e300;
    // Dividing by 5 lets b walk through the whole table while a, which uses even rows only, sees
    // every other entry. Row 15, for instance, takes entry 3, negative infinity.
    row.b = k % 5 == 0 ? hostileValue(k / 5) : -static_cast<double>(k) / 7.0;
    // The product is made in 64 bits and cut to its low 32, which spreads the values over all four
    // bytes: row 2 gives 1,013,904,226.
    row.count = static_cast<std::uint32_t>(k * 2654435761u);
    return row;
}

// The bytes that fill a buffer before a read: what the reads leave between
// the members stays.
constexpr std::uint8_t s_filler = 0xa5;

class StoredRowsFile : public testing::Test {
protected:
    // A dataset of `rows` rows of storedRow(k), shuffled then deflated by
    // HDF5 in chunks of `chunkRows`.
    h5::DataSet shuffledAndDeflated(std::uint64_t rows, std::uint64_t chunkRows,
                                    const std::function<void(h5::DataSetCreationProperties&)>&
                                        filters = [](h5::DataSetCreationProperties& creation) {
                                            // Shuffle has to come before deflate, as HDF5 applies
                                            // filters in the order they were added.
                                            creation.addShuffle();
                                            creation.addDeflate(9);
                                        }) {
        h5::DataSetCreationProperties creation;
        // 0 asks for contiguous storage, which has no chunks.
        if (chunkRows != 0)
            creation.setChunkRows(chunkRows);
        filters(creation);
        // The counter keeps the names apart when a test makes several datasets. Only chunked
        // storage can grow, so only there is the number of rows unlimited.
        h5::DataSet dataSet = m_file.createDataSet(
            "rows" + std::to_string(m_count++), storedType(),
            chunkRows != 0 ? h5::DataSpace::rows(rows, h5::DataSpace::s_unlimited)
                           : h5::DataSpace::fixedRows(rows),
            creation, h5::DataSetAccessProperties());
        std::vector<Stored> records;
        for (std::uint64_t k = 0; k < rows; ++k)
            records.push_back(storedRow(k));
        if (rows != 0)
            dataSet.write<Stored>(0, records, storedType());
        return dataSet;
    }

    testsupport::TemporaryDirectory m_folder;
    // Has to follow m_folder: it is created inside that folder and closed before the folder goes.
    h5::File m_file = h5::File::create(m_folder.path() / "rows.h5", h5::FileCreationProperties());
    int m_count = 0;
};

std::vector<std::uint8_t> filledRows(std::uint64_t count) {
    // The filler makes a buffer comparable byte by byte: two reads of the same rows agree only if
    // both leave the padding alone.
    return std::vector<std::uint8_t>(count * sizeof(Read), s_filler);
}

// Every chunk decoded, the last first: each chunk writes its own rows only.
std::vector<std::uint8_t> decodedRows(const h5::StoredRows& stored, std::uint64_t count) {
    std::vector<std::uint8_t> rows = filledRows(count);
    // Testing before decrementing runs the unsigned index from the last chunk down to 0, and skips
    // the loop when there are no chunks.
    for (std::size_t k = stored.chunkCount(); k-- > 0;)
        stored.decodeInto(k, rows);
    return rows;
}

struct Layout {
    std::string name;
    std::uint64_t rows;
    std::uint64_t chunkRows;
    std::uint64_t first;
    std::uint64_t count;
    // The number of chunks that the asked range touches, not the number in the dataset.
    std::size_t chunks;
};

void PrintTo(const Layout& layout, std::ostream* out) {
    *out << layout.name;
}

class StoredRowsLayoutTest : public StoredRowsFile, public testing::WithParamInterface<Layout> {};

TEST_P(StoredRowsLayoutTest, DecodeToTheRowsThatHdf5ReadsAndThatWereWritten) {
    const Layout& layout = GetParam();
    const h5::DataSet dataSet = shuffledAndDeflated(layout.rows, layout.chunkRows);
    // The result is empty when HDF5 has to read the rows, which would be a failure for these
    // layouts.
    const std::optional<h5::StoredRows> stored =
        h5::StoredRows::read(dataSet, layout.first, layout.count, readType());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->chunkCount(), layout.chunks);
    const std::vector<std::uint8_t> decoded = decodedRows(*stored, layout.count);
    std::vector<std::uint8_t> throughHdf5 = filledRows(layout.count);
    dataSet.readRowBlock(layout.first, throughHdf5, readType());
    // Compares whole buffers, so a byte written into the padding would count as a difference too.
    EXPECT_EQ(decoded, throughHdf5);
    for (std::uint64_t k = 0; k < layout.count; ++k) {
        Read row{};
        // The rows lie in a plain byte vector, so each is copied out and not accessed in place as
        // a Read.
        std::memcpy(&row, decoded.data() + k * sizeof(Read), sizeof(Read));
        const Stored written = storedRow(layout.first + k);
        // Compared as integers because a NaN is unequal to itself, and because 0.0 and -0.0
        // compare equal as doubles.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(row.a), std::bit_cast<std::uint64_t>(written.a))
            << "row " << layout.first + k;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(row.b), std::bit_cast<std::uint64_t>(written.b))
            << "row " << layout.first + k;
        ASSERT_EQ(row.flag, written.flag) << "row " << layout.first + k;
    }
}

// Rows 5 to 49 in chunks of 16 touch chunks 0 to 3, hence 4; rows 33 to 39 lie within chunk 2,
// which holds rows 32 to 47. 1000 rows need 62 full chunks and one of 8 rows, hence 63. An empty
// range is still accepted, with no chunks.
INSTANTIATE_TEST_SUITE_P(
    Layouts, StoredRowsLayoutTest,
    testing::Values(Layout{"OneChunk", 4, 4, 0, 4, 1}, Layout{"PartialLastChunk", 10, 4, 0, 10, 3},
                    Layout{"ManyChunks", 1000, 16, 0, 1000, 63},
                    Layout{"RangeFromAndToTheMiddleOfChunks", 100, 16, 5, 45, 4},
                    Layout{"RangeInsideOneChunk", 100, 16, 33, 7, 1},
                    Layout{"ChunksOfOneRow", 7, 1, 0, 7, 7}, Layout{"NoRows", 10, 4, 3, 0, 0}),
    [](const auto& info) { return info.param.name; });

// Datasets whose rows HDF5 has to read itself.
struct OtherStorage {
    std::string name;
    std::uint64_t chunkRows;
    // Replaces the fixture's default of shuffle and deflate; an empty function leaves the dataset
    // without filters.
    std::function<void(h5::DataSetCreationProperties&)> filters;
};

void PrintTo(const OtherStorage& storage, std::ostream* out) {
    *out << storage.name;
}

class StoredRowsFallbackTest : public StoredRowsFile,
                               public testing::WithParamInterface<OtherStorage> {};

TEST_P(StoredRowsFallbackTest, LeaveTheRowsToHdf5) {
    const OtherStorage& storage = GetParam();
    const h5::DataSet dataSet = shuffledAndDeflated(12, storage.chunkRows, storage.filters);
    // Being unable to decode is no error here: the empty result tells the caller to read through
    // HDF5.
    EXPECT_FALSE(h5::StoredRows::read(dataSet, 0, 12, readType()));
}

void fletcher32(h5::DataSetCreationProperties& creation) {
    // The call below goes to HDF5 directly, so the library's lock has to be taken by hand.
    const auto lock = h5::lockLibrary();
    ASSERT_GE(H5Pset_fletcher32(creation.id()), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Storages, StoredRowsFallbackTest,
    testing::Values(
        OtherStorage{"Contiguous", 0, [](h5::DataSetCreationProperties&) {}},
        OtherStorage{"ChunksWithoutFilters", 4, [](h5::DataSetCreationProperties&) {}},
        OtherStorage{"DeflateWithoutShuffle", 4,
                     [](h5::DataSetCreationProperties& creation) { creation.addDeflate(9); }},
        OtherStorage{"ShuffleWithoutDeflate", 4,
                     [](h5::DataSetCreationProperties& creation) { creation.addShuffle(); }},
        OtherStorage{"ShuffleDeflateAndAChecksum", 4,
                     [](h5::DataSetCreationProperties& creation) {
                         // The checksum is a third filter behind the usual two, so the stored
                         // bytes are no longer just a deflate stream.
                         creation.addShuffle();
                         creation.addDeflate(9);
                         fletcher32(creation);
                     }}),
    [](const auto& info) { return info.param.name; });

TEST_F(StoredRowsFile, AMemberStoredAsAnotherTypeIsLeftToHdf5) {
    const h5::DataSet dataSet = shuffledAndDeflated(12, 4);
    // Widening 32 to 64 bits would need a conversion, which decoding leaves to HDF5.
    const h5::CompoundType widened({{"count", h5::DataType::uint64(), 0}}, 8);
    EXPECT_FALSE(h5::StoredRows::read(dataSet, 0, 12, widened));
    // Both types take 8 bytes, so comparing sizes would not be enough to tell them apart.
    const h5::CompoundType asInteger({{"a", h5::DataType::int64(), 0}}, 8);
    EXPECT_FALSE(h5::StoredRows::read(dataSet, 0, 12, asInteger));
}

TEST_F(StoredRowsFile, AMemberThatIsNotStoredIsLeftToHdf5) {
    const h5::DataSet dataSet = shuffledAndDeflated(12, 4);
    // One member that matches does not help: the whole read is declined, so no caller gets rows
    // that are only partly filled.
    const h5::CompoundType missing(
        {{"a", h5::DataType::float64(), 0}, {"missing", h5::DataType::float64(), 8}}, 16);
    EXPECT_FALSE(h5::StoredRows::read(dataSet, 0, 12, missing));
}

TEST_F(StoredRowsFile, AChunkNeverWrittenIsLeftToHdf5) {
    h5::DataSet dataSet = shuffledAndDeflated(8, 4);
    // The two chunks of 4 rows are stored; growing to 12 rows adds a third that has no stored
    // bytes, and its rows exist only as HDF5's fill value.
    dataSet.resize(12);
    EXPECT_FALSE(h5::StoredRows::read(dataSet, 0, 12, readType()));
}

TEST_F(StoredRowsFile, AChunkStoredWithDeflateSkippedIsLeftToHdf5) {
    const h5::DataSet dataSet = shuffledAndDeflated(8, 4);
    std::vector<Stored> records;
    // Rows 4 to 7 make up the second chunk, whose contents are replaced below with the same
    // values.
    for (std::uint64_t k = 4; k < 8; ++k)
        records.push_back(storedRow(k));
    std::vector<std::uint8_t> planes(sizeof(Stored) * records.size());
    std::memcpy(planes.data(), records.data(), planes.size());
    // Shuffled by hand, with the mask saying that deflate did not run.
    std::vector<std::uint8_t> shuffled(planes.size());
    // Shuffling puts byte k of every row next to each other. With 4 rows of 32 bytes, byte 8 of
    // row 1 moves from 1 * 32 + 8 = 40 to 8 * 4 + 1 = 33.
    for (std::size_t e = 0; e < records.size(); ++e)
        for (std::size_t k = 0; k < sizeof(Stored); ++k)
            shuffled[k * records.size() + e] = planes[e * sizeof(Stored) + k];
    {
        const auto lock = h5::lockLibrary();
        // A chunk is addressed by its first row, here the second chunk's row 4.
        const hsize_t offset = 4;
        // The mask has one bit for each filter in pipeline order, set when that filter was
        // skipped: 2 is bit 1, deflate, while shuffle at bit 0 counts as applied.
        ASSERT_GE(H5Dwrite_chunk(dataSet.id(), H5P_DEFAULT, 2u, &offset, shuffled.size(),
                                 shuffled.data()),
                  0);
    }
    EXPECT_FALSE(h5::StoredRows::read(dataSet, 0, 8, readType()));
    std::vector<std::uint8_t> throughHdf5 = filledRows(8);
    // HDF5 honours the mask, so reading row 7 back correctly shows that the chunk was well formed
    // and declined only for its mask.
    dataSet.readRowBlock(0, throughHdf5, readType());
    Read last{};
    std::memcpy(&last, throughHdf5.data() + 7 * sizeof(Read), sizeof(Read));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(last.a), std::bit_cast<std::uint64_t>(storedRow(7).a));
}

TEST_F(StoredRowsFile, RowsBeyondTheDataSetAreRefused) {
    const h5::DataSet dataSet = shuffledAndDeflated(12, 4);
    // Rows 10 to 12 end one past the last row, 11. A bad range is the caller's error and throws,
    // unlike storage that is merely declined.
    EXPECT_THROW(h5::StoredRows::read(dataSet, 10, 3, readType()), h5::DataSetException);
}

// Chunks whose stored bytes do not decode to the chunk's rows.
struct DamagedChunk {
    std::string name;
    // Takes the sound stored bytes of a chunk and returns those to store in their place.
    std::function<std::vector<std::uint8_t>(const std::vector<std::uint8_t>& good)> damage;
};

void PrintTo(const DamagedChunk& chunk, std::ostream* out) {
    *out << chunk.name;
}

class StoredRowsDamageTest : public StoredRowsFile,
                             public testing::WithParamInterface<DamagedChunk> {};

TEST_P(StoredRowsDamageTest, ThrowsAClearErrorOnDecoding) {
    const DamagedChunk& damaged = GetParam();
    const h5::DataSet dataSet = shuffledAndDeflated(8, 4);
    // A second handle to the same dataset; writing needs one that is not const.
    h5::DataSet writable = dataSet;
    // Row 4 starts the second chunk, so the first stays sound.
    h5::writeRawChunk(writable, 4, damaged.damage(h5::readRawChunk(dataSet, 4).bytes));
    // Reading only collects the stored bytes, so the damage is not noticed until that chunk is
    // decoded.
    const std::optional<h5::StoredRows> stored = h5::StoredRows::read(dataSet, 0, 8, readType());
    ASSERT_TRUE(stored);
    std::vector<std::uint8_t> rows = filledRows(8);
    // Outside the try block, so that an error from the sound chunk would fail the test and not
    // pass for the expected one.
    stored->decodeInto(0, rows);
    try {
        stored->decodeInto(1, rows);
        ADD_FAILURE() << "a damaged chunk was decoded";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("does not inflate"), std::string::npos)
            << error.what();
    }
}

// A deflate stream of the rows of a chunk and of one byte more.
std::vector<std::uint8_t> oneByteTooMany(const std::vector<std::uint8_t>&) {
    // 4 * sizeof(Stored) is what the chunk should inflate to, 128 bytes with 32-byte records, so
    // this makes 129. An element size of 1 leaves the bytes in place, and the length need not be a
    // multiple of the record.
    std::vector<std::uint8_t> longer(4 * sizeof(Stored) + 1, 7);
    return h5::shuffleDeflate(longer, 1, 9);
}

INSTANTIATE_TEST_SUITE_P(
    Damages, StoredRowsDamageTest,
    testing::Values(DamagedChunk{"Truncated",
                                 [](const std::vector<std::uint8_t>& good) {
                                     // The first half is a valid beginning, so inflating starts
                                     // well and then runs out of input.
                                     return std::vector<std::uint8_t>(
                                         good.begin(),
                                         good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
                                 }},
                    DamagedChunk{"NotADeflateStream",
                                 [](const std::vector<std::uint8_t>& good) {
                                     // The first byte is 11, whose low four bits do not name
                                     // deflate as a zlib header must, so the stream is refused at
                                     // its start.
                                     std::vector<std::uint8_t> bytes(good.size());
                                     for (std::size_t k = 0; k < bytes.size(); ++k)
                                         bytes[k] = static_cast<std::uint8_t>(k * 37 + 11);
                                     return bytes;
                                 }},
                    DamagedChunk{"ChecksumDoesNotMatch",
                                 [](const std::vector<std::uint8_t>& good) {
                                     std::vector<std::uint8_t> bytes = good;
                                     // A zlib stream ends with the Adler-32 checksum of its data.
                                     // Flipping a bit there leaves the data itself intact, so only
                                     // a decoder that reads on to the checksum notices.
                                     bytes.back() ^= 0x01;
                                     return bytes;
                                 }},
                    DamagedChunk{"InflatesBeyondItsRows", oneByteTooMany},
                    DamagedChunk{"InflatesShortOfItsRows",
                                 [](const std::vector<std::uint8_t>&) {
                                     // A sound stream with a matching checksum that is one byte
                                     // short. Without a check of the length, the last byte of the
                                     // chunk would stay unset.
                                     const std::vector<std::uint8_t> shorter(
                                         4 * sizeof(Stored) - 1, 7);
                                     return h5::shuffleDeflate(shorter, 1, 9);
                                 }}),
    [](const auto& info) { return info.param.name; });

TEST(InflateUnshuffle, UndoesShuffleDeflate) {
    // 5 records of 24 bytes, 120 bytes in all; the count of 5 differs from the record size, so
    // swapping the two would not go unnoticed.
    std::vector<std::uint8_t> chunk(5 * 24);
    for (std::size_t k = 0; k < chunk.size(); ++k)
        chunk[k] = static_cast<std::uint8_t>(k * k + 3);
    // The inverse has to be told the record size and the decoded size, as the stream is handed
    // over without either.
    EXPECT_EQ(h5::inflateUnshuffle(h5::shuffleDeflate(chunk, 24, 6), 24, chunk.size()), chunk);
}

} // namespace
