#include "platform/h5/RawChunks.h"

#include "platform/h5/LibraryCall.h"

#include <algorithm>
#include <array>
#include <libdeflate.h>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <zlib.h>

namespace h5 {

namespace {

// One filter of a dataset's pipeline: HDF5's filter id and its client
// values (for shuffle the element size, for deflate the level).
struct StoredFilter {
    H5Z_filter_t id = 0;
    std::vector<unsigned> values;
};

std::vector<StoredFilter> storedFilters(const DataSet& dataSet) {
    const DataSetCreationProperties properties = dataSet.creationProperties();
    const int count = checked<DataSetException>("cannot count the filters of a dataset",
                                                [&] { return H5Pget_nfilters(properties.id()); });
    std::vector<StoredFilter> filters;
    for (int index = 0; index < count; ++index) {
        std::array<unsigned, 8> values{};
        std::size_t valueCount = values.size();
        unsigned flags = 0;
        unsigned config = 0;
        StoredFilter filter;
        filter.id = checked<DataSetException>("cannot read a filter of a dataset", [&] {
            return H5Pget_filter2(properties.id(), static_cast<unsigned>(index), &flags,
                                  &valueCount, values.data(), 0, nullptr, &config);
        });
        filter.values.assign(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                                  valueCount, values.size())));
        filters.push_back(std::move(filter));
    }
    return filters;
}

std::uint64_t fileSize(const DataSet& dataSet) {
    const auto lock = lockLibrary();
    const hid_t file = checked<DataSetException>("cannot find the file of a dataset",
                                                 [&] { return H5Iget_file_id(dataSet.id()); });
    hsize_t size = 0;
    const herr_t status = H5Fget_filesize(file, &size);
    H5Fclose(file);
    if (status < 0)
        throw DataSetException(failureText("cannot read the size of the file of a dataset"));
    return size;
}

// The most bytes a stored chunk of the dataset can take: what its file
// holds, and for a pipeline of shuffle and deflate alone no more than
// zlib's bound for the chunk's decoded bytes (a chunk that deflate did not
// shrink is stored as it is, with the filter skipped).
std::uint64_t largestStoredChunk(const DataSet& dataSet) {
    const std::uint64_t inFile = fileSize(dataSet);
    const std::vector<StoredFilter> filters = storedFilters(dataSet);
    const bool sizeBounded = std::all_of(filters.begin(), filters.end(), [](const auto& filter) {
        return filter.id == H5Z_FILTER_SHUFFLE || filter.id == H5Z_FILTER_DEFLATE;
    });
    if (!sizeBounded)
        return inFile;
    const std::uint64_t decoded =
        dataSet.creationProperties().chunkRows() * dataSet.storedType().size();
    const bool deflated = std::any_of(filters.begin(), filters.end(), [](const auto& filter) {
        return filter.id == H5Z_FILTER_DEFLATE;
    });
    return std::min(inFile, deflated ? compressBound(static_cast<uLong>(decoded)) : decoded);
}

std::uint64_t storedChunks(const DataSet& dataSet) {
    const auto lock = lockLibrary();
    const hid_t space = H5Dget_space(dataSet.id());
    hsize_t count = 0;
    const herr_t status = space < 0 ? -1 : H5Dget_num_chunks(dataSet.id(), space, &count);
    if (space >= 0)
        H5Sclose(space);
    if (status < 0)
        throw DataSetException(failureText("cannot count the chunks of a dataset"));
    return count;
}

} // namespace

std::optional<int> shuffleDeflateLevel(const DataSet& dataSet) {
    const std::vector<StoredFilter> filters = storedFilters(dataSet);
    const auto elementSize = static_cast<unsigned>(dataSet.storedType().size());
    if (filters.size() != 2 || filters[0].id != H5Z_FILTER_SHUFFLE ||
        filters[0].values != std::vector<unsigned>{elementSize} ||
        filters[1].id != H5Z_FILTER_DEFLATE || filters[1].values.size() != 1)
        return std::nullopt;
    return static_cast<int>(filters[1].values[0]);
}

void writeRawChunk(DataSet& dataSet, std::uint64_t firstRow, std::span<const std::uint8_t> bytes) {
    const hsize_t offset = firstRow;
    checked<DataSetException>("cannot write a chunk of a dataset", [&] {
        return H5Dwrite_chunk(dataSet.id(), H5P_DEFAULT, 0, &offset, bytes.size(), bytes.data());
    });
}

RawChunk readRawChunk(const DataSet& dataSet, std::uint64_t firstRow) {
    return RawChunkReader(dataSet).read(firstRow);
}

RawChunkReader::RawChunkReader(const DataSet& dataSet)
    : m_data_set(dataSet), m_largest(largestStoredChunk(dataSet)) {}

RawChunk RawChunkReader::read(std::uint64_t firstRow) const {
    RawChunk chunk;
    chunk.bytes.resize(storedSize(firstRow));
    chunk.filterMask = readInto(firstRow, chunk.bytes);
    return chunk;
}

std::uint64_t RawChunkReader::storedSize(std::uint64_t firstRow) const {
    const hsize_t offset = firstRow;
    hsize_t size = 0;
    checked<DataSetException>("cannot find a chunk of a dataset", [&] {
        return H5Dget_chunk_storage_size(m_data_set.id(), &offset, &size);
    });
    if (size > m_largest)
        throw std::runtime_error("the chunk at row " + std::to_string(firstRow) + " claims " +
                                 std::to_string(size) + " stored bytes, more than the " +
                                 std::to_string(m_largest) + " it can take");
    return size;
}

std::uint32_t RawChunkReader::readInto(std::uint64_t firstRow,
                                       std::span<std::uint8_t> bytes) const {
    const hsize_t offset = firstRow;
    std::uint32_t filterMask = 0;
    checked<DataSetException>("cannot read a chunk of a dataset", [&] {
        return H5Dread_chunk(m_data_set.id(), H5P_DEFAULT, &offset, &filterMask, bytes.data());
    });
    return filterMask;
}

namespace {

// Elements shuffled together: as many as the first level cache holds for
// the widest rows, each byte k of them written in one run.
constexpr std::size_t s_shuffle_block = 64;

// HDF5's shuffle: byte k of every element together, for k from 0; or,
// `inverse`, its undoing: each byte back in its element. A chunk of one-byte
// elements, or of one element, stays as it is.
template <bool inverse>
std::vector<std::uint8_t> shuffled(std::span<const std::uint8_t> chunk, std::size_t elementSize) {
    const std::size_t elements = chunk.size() / elementSize;
    if (elementSize <= 1 || elements <= 1)
        return {chunk.begin(), chunk.end()};
    std::vector<std::uint8_t> bytes(chunk.size());
    for (std::size_t first = 0; first < elements; first += s_shuffle_block) {
        const std::size_t count = std::min(s_shuffle_block, elements - first);
        for (std::size_t k = 0; k < elementSize; ++k) {
            const std::size_t inPlanes = k * elements + first;
            const std::size_t inElements = first * elementSize + k;
            for (std::size_t element = 0; element < count; ++element) {
                const std::size_t plane = inPlanes + element;
                const std::size_t whole = inElements + element * elementSize;
                if constexpr (inverse)
                    bytes[whole] = chunk[plane];
                else
                    bytes[plane] = chunk[whole];
            }
        }
    }
    return bytes;
}

// The calling thread's decompressor, made on its first inflate.
libdeflate_decompressor* threadDecompressor() {
    struct Freed {
        void operator()(libdeflate_decompressor* decompressor) const {
            libdeflate_free_decompressor(decompressor);
        }
    };
    thread_local const std::unique_ptr<libdeflate_decompressor, Freed> decompressor(
        libdeflate_alloc_decompressor());
    if (!decompressor)
        throw std::bad_alloc();
    return decompressor.get();
}

void checkWholeElements(std::size_t bytes, std::size_t elementSize) {
    if (elementSize == 0 || bytes % elementSize != 0)
        throw DataTypeException("a chunk of " + std::to_string(bytes) +
                                " bytes is no whole number of elements of " +
                                std::to_string(elementSize));
}

} // namespace

void checkEveryChunkStored(const DataSet& dataSet) {
    const std::uint64_t chunkRows = dataSet.creationProperties().chunkRows();
    if (chunkRows == 0)
        return;
    const std::uint64_t rows = dataSet.rows();
    const std::uint64_t spanned = rows / chunkRows + (rows % chunkRows != 0 ? 1 : 0);
    const std::uint64_t stored = storedChunks(dataSet);
    if (stored < spanned)
        throw std::runtime_error("the dataset claims " + std::to_string(rows) + " rows in " +
                                 std::to_string(spanned) + " chunks but stores only " +
                                 std::to_string(stored) + " of them");
}

std::vector<std::uint8_t> shuffleDeflate(std::span<const std::uint8_t> chunk,
                                         std::size_t elementSize, int level) {
    checkWholeElements(chunk.size(), elementSize);
    const std::vector<std::uint8_t> source = shuffled<false>(chunk, elementSize);
    uLongf size = compressBound(static_cast<uLong>(source.size()));
    std::vector<std::uint8_t> compressed(size);
    if (compress2(compressed.data(), &size, source.data(), static_cast<uLong>(source.size()),
                  level) != Z_OK)
        throw DataSetException("cannot deflate a chunk of " + std::to_string(chunk.size()) +
                               " bytes");
    compressed.resize(size);
    return compressed;
}

std::vector<std::uint8_t> inflateUnshuffle(std::span<const std::uint8_t> stored,
                                           std::size_t elementSize, std::size_t decodedBytes) {
    checkWholeElements(decodedBytes, elementSize);
    // Without a count of the bytes it gave, libdeflate fails a stream that
    // inflates to more or to fewer bytes than the chunk holds; it checks the
    // stream's Adler-32 as zlib does, and stops at the stream's end.
    // Not zeroed first: the inflate writes every byte, or fails.
    const std::unique_ptr<std::uint8_t[]> planes =
        std::make_unique_for_overwrite<std::uint8_t[]>(decodedBytes);
    if (libdeflate_zlib_decompress(threadDecompressor(), stored.data(), stored.size(),
                                   planes.get(), decodedBytes, nullptr) != LIBDEFLATE_SUCCESS)
        throw std::runtime_error("a stored chunk of " + std::to_string(stored.size()) +
                                 " bytes does not inflate to the " +
                                 std::to_string(decodedBytes) + " bytes of its rows");
    return shuffled<true>(std::span<const std::uint8_t>(planes.get(), decodedBytes), elementSize);
}

} // namespace h5
