#include "projectstore/storage/ParallelDeflate.h"

#include "platform/h5/Exceptions.h"
#include "platform/h5/RawChunks.h"

#include <algorithm>
#include <exception>
#include <oneapi/tbb/global_control.h>
#include <optional>
#include <string>
#include <thread>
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

// Chunks [batch, batch + count) of the rows, deflated by a team as large as
// the parallelism allowed: member t takes every team-th chunk from t on. Each
// chunk's bytes depend on the chunk alone, so the team changes nothing in them.
std::vector<std::vector<std::uint8_t>> deflatedBatch(std::span<const std::uint8_t> rows,
                                                     std::uint64_t batch, std::uint64_t count,
                                                     std::uint64_t chunkBytes,
                                                     std::size_t rowSize, int level) {
    const std::uint64_t team = std::clamp<std::uint64_t>(
        oneapi::tbb::global_control::active_value(
            oneapi::tbb::global_control::max_allowed_parallelism),
        1, count);
    std::vector<std::vector<std::uint8_t>> deflated(count);
    std::vector<std::exception_ptr> failures(team);
    {
        std::vector<std::jthread> members;
        for (std::uint64_t t = 0; t < team; ++t) {
            members.emplace_back([&, t] {
                try {
                    for (std::uint64_t k = t; k < count; k += team)
                        deflated[k] = deflatedChunk(rows, batch + k, chunkBytes, rowSize, level);
                } catch (...) {
                    failures[t] = std::current_exception();
                }
            });
        }
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
    return deflated;
}

void writeDeflatedChunks(h5::DataSet& dataSet, std::span<const std::uint8_t> rows,
                         std::uint64_t chunkRows, std::size_t rowSize, int level) {
    const std::uint64_t chunkBytes = chunkRows * rowSize;
    const std::uint64_t chunks = (rows.size() + chunkBytes - 1) / chunkBytes;
    for (std::uint64_t batch = 0; batch < chunks; batch += s_batch_chunks) {
        const std::uint64_t count = std::min(s_batch_chunks, chunks - batch);
        const std::vector<std::vector<std::uint8_t>> deflated =
            deflatedBatch(rows, batch, count, chunkBytes, rowSize, level);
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
