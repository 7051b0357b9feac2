#include "projectstore/storage/ParallelDeflate.h"

#include "platform/h5/Exceptions.h"
#include "platform/h5/RawChunks.h"

#include <algorithm>
#include <oneapi/tbb/parallel_for.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// Chunks compressed together before they are stored.
constexpr std::uint64_t s_batch_chunks = 64;

// Chunk `index` of the rows, shuffled and deflated; a last chunk cut short
// is completed with zeros first.
std::vector<std::uint8_t> deflatedChunk(std::span<const std::uint8_t> rows, std::uint64_t index,
                                        std::uint64_t chunkBytes, std::size_t rowSize, int level) {
    const std::uint64_t first = index * chunkBytes;
    const std::uint64_t count = std::min(chunkBytes, rows.size() - first);
    if (count == chunkBytes)
        return h5::shuffleDeflate(rows.subspan(first, count), rowSize, level);
    std::vector<std::uint8_t> chunk(chunkBytes, 0);
    std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(first), count, chunk.begin());
    return h5::shuffleDeflate(chunk, rowSize, level);
}

void writeDeflatedChunks(h5::DataSet& dataSet, std::span<const std::uint8_t> rows,
                         std::uint64_t chunkRows, std::size_t rowSize, int level) {
    const std::uint64_t chunkBytes = chunkRows * rowSize;
    const std::uint64_t chunks = (rows.size() + chunkBytes - 1) / chunkBytes;
    for (std::uint64_t batch = 0; batch < chunks; batch += s_batch_chunks) {
        const std::uint64_t count = std::min(s_batch_chunks, chunks - batch);
        std::vector<std::vector<std::uint8_t>> deflated(count);
        oneapi::tbb::parallel_for(std::uint64_t{0}, count, [&](std::uint64_t k) {
            deflated[k] = deflatedChunk(rows, batch + k, chunkBytes, rowSize, level);
        });
        for (std::uint64_t k = 0; k < count; ++k)
            h5::writeRawChunk(dataSet, (batch + k) * chunkRows, deflated[k]);
    }
}

} // namespace

void writeAllRows(h5::DataSet& dataSet, std::span<const std::uint8_t> rows,
                  const h5::DataType& memoryType) {
    if (rows.empty())
        return;
    const std::size_t rowSize = memoryType.size();
    if (rows.size() % rowSize != 0 || rows.size() / rowSize != dataSet.rows())
        throw h5::DataTypeException("a block of " + std::to_string(rows.size()) +
                                    " bytes is not the " + std::to_string(dataSet.rows()) +
                                    " rows of " + std::to_string(rowSize) +
                                    " bytes of the dataset");
    const std::uint64_t chunkRows = dataSet.creationProperties().chunkRows();
    const std::optional<int> level = chunkRows == 0 || !(memoryType == dataSet.storedType())
                                         ? std::nullopt
                                         : h5::shuffleDeflateLevel(dataSet);
    if (level)
        writeDeflatedChunks(dataSet, rows, chunkRows, rowSize, *level);
    else
        dataSet.writeRowBlock(0, rows, memoryType);
}
