/*
 * Checks that reading a raw chunk first compares its stored size with the most that a chunk of
 * that shape can take. Each case writes arbitrary bytes as chunk 0 of a fresh dataset, past the
 * filters, and then expects either the same bytes back or an error that names the claimed size.
 */
#include "platform/h5/RawChunks.h"

#include "platform/h5/CompoundType.h"
#include "platform/h5/File.h"
#include "testsupport/TemporaryDirectory.h"

#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A chunk of four rows of 16 bytes decodes to 64 bytes; zlib's bound for
// 64 bytes is 64 + 13 (its compressBound: n + n/4096 + n/16384 + n/2^25 +
// 13).
constexpr std::uint64_t s_chunk_rows = 4;
constexpr std::size_t s_decoded = 64;
constexpr std::size_t s_zlib_bound = 77;

// A chunk stored with the given size, as a damaged file can claim it. An
// unfiltered chunk has no stored size: HDF5 takes it from the rows.
struct StoredChunkSize {
    // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores.
    std::string name;
    bool deflated;
    std::size_t bytes;
    bool readable;
};

void PrintTo(const StoredChunkSize& value, std::ostream* out) {
    *out << value.name;
}

class RawChunkSizeTest : public testing::TestWithParam<StoredChunkSize> {
protected:
    // Leaves the dataset without a written chunk; the test then stores one of whatever size its
    // case asks for.
    h5::DataSet dataSet(bool deflated) {
        h5::DataSetCreationProperties creation;
        creation.setChunkRows(s_chunk_rows);
        if (deflated) {
            creation.addShuffle();
            creation.addDeflate(9);
        }
        // Two members of 8 bytes at offsets 0 and 8 fill the record of 16 bytes without a gap.
        const h5::CompoundType pair(
            {{"ID", h5::DataType::uint64(), 0}, {"value", h5::DataType::float64(), 8}}, 16);
        h5::DataSet rows = m_file.createDataSet(
            "rows", pair, h5::DataSpace::rows(s_chunk_rows, h5::DataSpace::s_unlimited), creation,
            h5::DataSetAccessProperties());
        return rows;
    }

    testsupport::TemporaryDirectory m_folder;
    // Declared after the folder, so that it is created inside it and closed before the folder
    // goes.
    h5::File m_file =
        h5::File::create(m_folder.path() / "chunks.h5", h5::FileCreationProperties());
};

TEST_P(RawChunkSizeTest, SizeIsCheckedAgainstWhatTheChunkCanTake) {
    const StoredChunkSize& stored = GetParam();
    h5::DataSet rows = dataSet(stored.deflated);
    // The pattern is no valid deflate stream, and need not be: raw writes and reads pass the bytes
    // on undecoded, so only their number matters.
    std::vector<std::uint8_t> bytes(stored.bytes);
    for (std::size_t k = 0; k < bytes.size(); ++k)
        bytes[k] = static_cast<std::uint8_t>(k * 37 + 11);
    // The position is that of the chunk's first row; the single chunk starts at row 0.
    h5::writeRawChunk(rows, 0, bytes);
    if (stored.readable) {
        EXPECT_EQ(h5::readRawChunk(rows, 0).bytes, bytes);
        return;
    }
    try {
        h5::readRawChunk(rows, 0);
        ADD_FAILURE() << "a chunk of " << stored.bytes << " bytes was read";
    } catch (const std::runtime_error& error) {
        // The message has to carry the refused size, such as "claims 78" for the case one byte
        // beyond the bound.
        EXPECT_NE(std::string(error.what()).find("claims " + std::to_string(stored.bytes)),
                  std::string::npos)
            << error.what();
    }
}

// The bound itself is allowed: 77 deflated bytes are read and 78 are refused. An unfiltered chunk
// is exactly its 64 bytes.
INSTANTIATE_TEST_SUITE_P(
    Chunks, RawChunkSizeTest,
    testing::Values(StoredChunkSize{"UnfilteredOfItsRows", false, s_decoded, true},
                    StoredChunkSize{"DeflatedAtZlibBound", true, s_zlib_bound, true},
                    StoredChunkSize{"DeflatedBeyondZlibBound", true, s_zlib_bound + 1, false},
                    StoredChunkSize{"DeflatedFourTimesItsRows", true, 4 * s_decoded, false}),
    [](const auto& info) { return info.param.name; });

} // namespace
