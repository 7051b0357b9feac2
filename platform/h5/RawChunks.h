#pragma once

#include "platform/h5/DataSet.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace h5 {

// The chunks of a one-dimensional chunked dataset as they are stored: the
// bytes that come out of its filter pipeline, written and read past it.

// The deflate level of a dataset whose filter pipeline is the shuffle of
// its stored element size then deflate, and nothing else; none otherwise.
std::optional<int> shuffleDeflateLevel(const DataSet& dataSet);

// Stores `bytes` as the chunk that starts at row `firstRow`, as if every
// filter had run on it (filter mask 0); DataSetException when HDF5 refuses.
void writeRawChunk(DataSet& dataSet, std::uint64_t firstRow, std::span<const std::uint8_t> bytes);

// The stored bytes of the chunk that starts at row `firstRow`, with the
// mask of the filters that were skipped on it; DataSetException for a chunk
// that is not stored. A size claimed beyond the file's size, or beyond
// zlib's bound for the chunk's decoded bytes when deflate is its only
// size-changing filter, throws std::runtime_error before anything is
// allocated.
struct RawChunk {
    std::uint32_t filterMask = 0;
    std::vector<std::uint8_t> bytes;
};
RawChunk readRawChunk(const DataSet& dataSet, std::uint64_t firstRow);

// Throws std::runtime_error when the chunks that the rows of a chunked
// dataset span are not all stored: a chunk never written reads as fill
// values, rows that a damaged file claims beyond what it holds. A dataset
// without chunks passes.
void checkEveryChunkStored(const DataSet& dataSet);

// readRawChunk for many chunks of one dataset: the most bytes that a chunk
// of it can take is found once, when the reader is built.
class RawChunkReader {
public:
    explicit RawChunkReader(const DataSet& dataSet);

    RawChunk read(std::uint64_t firstRow) const;
    // read in two steps: the stored size of the chunk, checked as read
    // checks it, then its bytes into `bytes`, of that size; the mask of the
    // filters skipped on it.
    std::uint64_t storedSize(std::uint64_t firstRow) const;
    std::uint32_t readInto(std::uint64_t firstRow, std::span<std::uint8_t> bytes) const;

private:
    const DataSet& m_data_set;
    std::uint64_t m_largest;
};

// What HDF5's shuffle filter, then its deflate filter at `level`, make of
// one chunk of whole elements of `elementSize` bytes: byte k of every
// element together, for k from 0, compressed by zlib's compress2 (the zlib
// that HDF5 calls). DataTypeException for a chunk of no whole number of
// elements. Calls nothing of HDF5, so it runs on any thread at once.
std::vector<std::uint8_t> shuffleDeflate(std::span<const std::uint8_t> chunk,
                                         std::size_t elementSize, int level);

// What HDF5's deflate filter, then its shuffle filter, give back of a chunk
// of whole elements of `elementSize` bytes that shuffleDeflate made: its
// `decodedBytes` bytes, inflated by libdeflate (the same bytes as zlib's
// inflate, about twice as fast) and unshuffled.
// std::runtime_error for stored bytes that do not inflate to exactly
// `decodedBytes`, and DataTypeException for a size of no whole number of
// elements. Calls nothing of HDF5, so it runs on any thread at once.
std::vector<std::uint8_t> inflateUnshuffle(std::span<const std::uint8_t> stored,
                                           std::size_t elementSize, std::size_t decodedBytes);

} // namespace h5
