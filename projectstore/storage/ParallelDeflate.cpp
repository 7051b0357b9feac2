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

// One chunk of a dataset's rows, to be shuffled and deflated.
struct ChunkJob {
    h5::DataSet* dataSet;
    std::span<const std::uint8_t> rows;
    std::uint64_t firstRow;
    std::uint64_t chunkBytes;
    std::size_t rowSize;
    int level;
};

// The job's chunk, shuffled and deflated; a last chunk cut short is
// completed with zeros first.
std::vector<std::uint8_t> deflatedChunk(const ChunkJob& job) {
    const std::uint64_t first = job.firstRow * job.rowSize;
    const std::uint64_t count = std::min(job.chunkBytes, job.rows.size() - first);
    if (count == job.chunkBytes)
        return h5::shuffleDeflate(job.rows.subspan(first, count), job.rowSize, job.level);
    std::vector<std::uint8_t> chunk(job.chunkBytes, 0);
    std::copy_n(job.rows.begin() + static_cast<std::ptrdiff_t>(first), count, chunk.begin());
    return h5::shuffleDeflate(chunk, job.rowSize, job.level);
}

// The jobs of a batch, deflated by a team as large as the parallelism
// allowed: member t takes every team-th job from t on. Each chunk's bytes
// depend on the chunk alone, so the team changes nothing in them.
std::vector<std::vector<std::uint8_t>> deflatedBatch(std::span<const ChunkJob> jobs) {
    const std::uint64_t count = jobs.size();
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
                        deflated[k] = deflatedChunk(jobs[k]);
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

void writeDeflatedChunks(std::span<const ChunkJob> jobs) {
    for (std::uint64_t batch = 0; batch < jobs.size(); batch += s_batch_chunks) {
        const std::span<const ChunkJob> batchJobs =
            jobs.subspan(batch, std::min<std::uint64_t>(s_batch_chunks, jobs.size() - batch));
        const std::vector<std::vector<std::uint8_t>> deflated = deflatedBatch(batchJobs);
        for (std::size_t k = 0; k < batchJobs.size(); ++k)
            h5::writeRawChunk(*batchJobs[k].dataSet, batchJobs[k].firstRow, deflated[k]);
    }
}

void checkAllRows(const DataSetRows& block) {
    const std::size_t rowSize = block.memoryType->size();
    const std::uint64_t rows = block.dataSet->rows();
    if (block.rows.size() % rowSize != 0 || block.rows.size() / rowSize != rows)
        throw h5::DataTypeException("a block of " + std::to_string(block.rows.size()) +
                                    " bytes is not the " + std::to_string(rows) + " rows of " +
                                    std::to_string(rowSize) + " bytes of the dataset");
}

// The deflate level at which the block's chunks are made here, none when
// HDF5 has to convert or filter its rows itself.
std::optional<int> ownDeflateLevel(const DataSetRows& block) {
    const std::uint64_t chunkRows = block.dataSet->creationProperties().chunkRows();
    if (chunkRows == 0 || !(*block.memoryType == block.dataSet->storedType()))
        return std::nullopt;
    return h5::shuffleDeflateLevel(*block.dataSet);
}

} // namespace

void writeAllRows(h5::DataSet& dataSet, std::span<const std::uint8_t> rows,
                  const h5::DataType& memoryType) {
    const DataSetRows block{.dataSet = &dataSet, .rows = rows, .memoryType = &memoryType};
    writeAllRows(std::span<const DataSetRows>(&block, 1));
}

void writeAllRows(std::span<const DataSetRows> blocks) {
    std::vector<const DataSetRows*> filled;
    for (const DataSetRows& block : blocks) {
        if (block.rows.empty())
            continue;
        checkAllRows(block);
        filled.push_back(&block);
    }
    std::vector<ChunkJob> jobs;
    for (const DataSetRows* block : filled) {
        const std::optional<int> level = ownDeflateLevel(*block);
        if (!level) {
            block->dataSet->writeRowBlock(0, block->rows, *block->memoryType);
            continue;
        }
        const std::uint64_t chunkRows = block->dataSet->creationProperties().chunkRows();
        const std::size_t rowSize = block->memoryType->size();
        for (std::uint64_t first = 0; first < block->dataSet->rows(); first += chunkRows)
            jobs.push_back({.dataSet = block->dataSet,
                            .rows = block->rows,
                            .firstRow = first,
                            .chunkBytes = chunkRows * rowSize,
                            .rowSize = rowSize,
                            .level = *level});
    }
    writeDeflatedChunks(jobs);
}
