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
// Rows asked for at once from a dataset that HDF5 filters itself.
constexpr std::uint64_t s_block_rows = 64 * 1024;

// Chunk `index` of `rows` rows, filled, shuffled and deflated; a last chunk
// cut short is completed with zeros.
std::vector<std::uint8_t> deflatedChunk(const RowFiller& fill, std::uint64_t rows,
                                        std::uint64_t index, std::uint64_t chunkRows,
                                        std::size_t rowSize, int level) {
    const std::uint64_t first = index * chunkRows;
    const std::uint64_t count = std::min(chunkRows, rows - first);
    std::vector<std::uint8_t> chunk(chunkRows * rowSize, 0);
    fill(first, {chunk.data(), count * rowSize});
    return h5::shuffleDeflate(chunk, rowSize, level);
}

// Chunks [batch, batch + count) of the rows, deflated by a team as large as
// the parallelism allowed: member t takes every team-th chunk from t on. Each
// chunk's bytes depend on the chunk alone, so the team changes nothing in them.
std::vector<std::vector<std::uint8_t>> deflatedBatch(const RowFiller& fill, std::uint64_t rows,
                                                     std::uint64_t batch, std::uint64_t count,
                                                     std::uint64_t chunkRows, std::size_t rowSize,
                                                     int level) {
    const std::uint64_t team =
        std::clamp<std::uint64_t>(oneapi::tbb::global_control::active_value(
                                      oneapi::tbb::global_control::max_allowed_parallelism),
                                  1, count);
    std::vector<std::vector<std::uint8_t>> deflated(count);
    const auto deflateShare = [&](std::uint64_t t) {
        for (std::uint64_t k = t; k < count; k += team)
            deflated[k] = deflatedChunk(fill, rows, batch + k, chunkRows, rowSize, level);
    };
    if (team == 1) {
        deflateShare(0);
        return deflated;
    }
    std::vector<std::exception_ptr> failures(team);
    {
        std::vector<std::jthread> members;
        for (std::uint64_t t = 0; t < team; ++t) {
            members.emplace_back([&, t] {
                try {
                    deflateShare(t);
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

void writeDeflatedChunks(h5::DataSet& dataSet, const RowFiller& fill, std::uint64_t chunkRows,
                         std::size_t rowSize, int level) {
    const std::uint64_t rows = dataSet.rows();
    const std::uint64_t chunks = (rows + chunkRows - 1) / chunkRows;
    for (std::uint64_t batch = 0; batch < chunks; batch += s_batch_chunks) {
        const std::uint64_t count = std::min(s_batch_chunks, chunks - batch);
        const std::vector<std::vector<std::uint8_t>> deflated =
            deflatedBatch(fill, rows, batch, count, chunkRows, rowSize, level);
        for (std::uint64_t k = 0; k < count; ++k)
            h5::writeRawChunk(dataSet, (batch + k) * chunkRows, deflated[k]);
    }
}

// Blocks of whole chunks (of s_block_rows rows without chunks), each filled
// and written through HDF5.
void writeRowBlocks(h5::DataSet& dataSet, const RowFiller& fill, std::uint64_t chunkRows,
                    const h5::DataType& memoryType) {
    const std::uint64_t rows = dataSet.rows();
    const std::size_t rowSize = memoryType.size();
    const std::uint64_t step =
        chunkRows == 0 ? s_block_rows
                       : std::max<std::uint64_t>(s_block_rows / chunkRows, 1) * chunkRows;
    std::vector<std::uint8_t> block;
    for (std::uint64_t first = 0; first < rows; first += step) {
        const std::uint64_t count = std::min(step, rows - first);
        block.assign(count * rowSize, 0);
        fill(first, block);
        dataSet.writeRowBlock(first, block, memoryType);
    }
}

} // namespace

void writeAllRows(h5::DataSet& dataSet, const RowFiller& fill, const h5::DataType& memoryType) {
    if (dataSet.rows() == 0)
        return;
    const std::size_t rowSize = memoryType.size();
    const std::uint64_t chunkRows = dataSet.creationProperties().chunkRows();
    const std::optional<int> level = chunkRows == 0 || !(memoryType == dataSet.storedType())
                                         ? std::nullopt
                                         : h5::shuffleDeflateLevel(dataSet);
    if (level)
        writeDeflatedChunks(dataSet, fill, chunkRows, rowSize, *level);
    else
        writeRowBlocks(dataSet, fill, chunkRows, memoryType);
}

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
    writeAllRows(
        dataSet,
        [&](std::uint64_t first, std::span<std::uint8_t> out) {
            std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(first * rowSize), out.size(),
                        out.begin());
        },
        memoryType);
}
