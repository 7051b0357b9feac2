#include "projectstore/storage/ParallelDeflate.h"

#include "platform/h5/Exceptions.h"
#include "platform/h5/RawChunks.h"
#include "projectstore/storage/ChunkTeam.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// Chunks compressed together before they are stored.
constexpr std::uint64_t s_batch_chunks = 64;
// Rows asked for at once from a dataset that HDF5 filters itself.
constexpr std::uint64_t s_block_rows = 64 * 1024;

// One chunk of a dataset's rows, to be filled, shuffled and deflated. The
// rows come from `fill`, or without it from `heldRows`, every row of the
// dataset held in memory.
struct ChunkJob {
    h5::DataSet* dataSet;
    const RowFiller* fill;
    std::span<const std::uint8_t> heldRows;
    std::uint64_t rows;
    std::uint64_t firstRow;
    std::uint64_t chunkRows;
    std::size_t rowSize;
    int level;
};

// Writes the job's rows into `out`, from its filler or from the rows held.
void fillRows(const ChunkJob& job, std::span<std::uint8_t> out) {
    if (job.fill)
        (*job.fill)(job.firstRow, out);
    else
        std::copy_n(job.heldRows.begin() + static_cast<std::ptrdiff_t>(job.firstRow * job.rowSize),
                    out.size(), out.begin());
}

// The job's chunk, filled, shuffled and deflated; a last chunk cut short is
// completed with zeros. A whole chunk of rows held in memory is shuffled
// where it lies.
std::vector<std::uint8_t> deflatedChunk(const ChunkJob& job) {
    const std::uint64_t count = std::min(job.chunkRows, job.rows - job.firstRow);
    if (!job.fill && count == job.chunkRows)
        return h5::shuffleDeflate(
            job.heldRows.subspan(job.firstRow * job.rowSize, count * job.rowSize), job.rowSize,
            job.level);
    std::vector<std::uint8_t> chunk(job.chunkRows * job.rowSize, 0);
    fillRows(job, {chunk.data(), count * job.rowSize});
    return h5::shuffleDeflate(chunk, job.rowSize, job.level);
}

// The jobs of a batch, deflated by the chunk team. Each chunk's bytes
// depend on the chunk alone, so the team changes nothing in them.
std::vector<std::vector<std::uint8_t>> deflatedBatch(std::span<const ChunkJob> jobs) {
    std::vector<std::vector<std::uint8_t>> deflated(jobs.size());
    runChunkTeam(jobs.size(), [&](std::uint64_t k) { deflated[k] = deflatedChunk(jobs[k]); });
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

// The deflate level at which the dataset's chunks are made here, none when
// HDF5 has to convert or filter its rows itself.
std::optional<int> ownDeflateLevel(h5::DataSet& dataSet, const h5::DataType& memoryType) {
    const std::uint64_t chunkRows = dataSet.creationProperties().chunkRows();
    if (chunkRows == 0 || !(memoryType == dataSet.storedType()))
        return std::nullopt;
    return h5::shuffleDeflateLevel(dataSet);
}

// Appends a job for every chunk of the dataset, its rows from `fill`, or
// without it from `heldRows`.
void addChunkJobs(std::vector<ChunkJob>& jobs, h5::DataSet& dataSet, const RowFiller* fill,
                  std::span<const std::uint8_t> heldRows, std::size_t rowSize, int level) {
    const std::uint64_t rows = dataSet.rows();
    const std::uint64_t chunkRows = dataSet.creationProperties().chunkRows();
    for (std::uint64_t first = 0; first < rows; first += chunkRows)
        jobs.push_back({.dataSet = &dataSet,
                        .fill = fill,
                        .heldRows = heldRows,
                        .rows = rows,
                        .firstRow = first,
                        .chunkRows = chunkRows,
                        .rowSize = rowSize,
                        .level = level});
}

// Blocks of whole chunks (of s_block_rows rows without chunks), each filled
// and written through HDF5.
void writeRowBlocks(h5::DataSet& dataSet, const RowFiller& fill, const h5::DataType& memoryType) {
    const std::uint64_t rows = dataSet.rows();
    const std::uint64_t chunkRows = dataSet.creationProperties().chunkRows();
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

void checkAllRows(const DataSetRows& block) {
    const std::size_t rowSize = block.memoryType->size();
    const std::uint64_t rows = block.dataSet->rows();
    if (block.rows.size() % rowSize != 0 || block.rows.size() / rowSize != rows)
        throw h5::DataTypeException("a block of " + std::to_string(block.rows.size()) +
                                    " bytes is not the " + std::to_string(rows) + " rows of " +
                                    std::to_string(rowSize) + " bytes of the dataset");
}

// Whether the rows' chunks were made for the dataset as it was created.
bool madeFor(h5::DataSet& dataSet, const DeflatedRows& rows, const h5::DataType& memoryType) {
    return rows.rowSize == memoryType.size() &&
           rows.chunkRows == dataSet.creationProperties().chunkRows() &&
           ownDeflateLevel(dataSet, memoryType) == rows.level;
}

} // namespace

void writeAllRows(h5::DataSet& dataSet, const RowFiller& fill, const h5::DataType& memoryType) {
    if (dataSet.rows() == 0)
        return;
    const std::optional<int> level = ownDeflateLevel(dataSet, memoryType);
    if (!level) {
        writeRowBlocks(dataSet, fill, memoryType);
        return;
    }
    std::vector<ChunkJob> jobs;
    addChunkJobs(jobs, dataSet, &fill, {}, memoryType.size(), *level);
    writeDeflatedChunks(jobs);
}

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
        const std::optional<int> level = ownDeflateLevel(*block->dataSet, *block->memoryType);
        if (!level) {
            block->dataSet->writeRowBlock(0, block->rows, *block->memoryType);
            continue;
        }
        addChunkJobs(jobs, *block->dataSet, nullptr, block->rows, block->memoryType->size(),
                     *level);
    }
    writeDeflatedChunks(jobs);
}

DeflatedRows deflatedRows(std::vector<std::uint8_t> rows, std::size_t rowSize,
                          std::uint64_t chunkRows, int level) {
    if (rowSize == 0 || rows.size() % rowSize != 0)
        throw h5::DataTypeException("a block of " + std::to_string(rows.size()) +
                                    " bytes holds no whole rows of " + std::to_string(rowSize) +
                                    " bytes");
    DeflatedRows deflated{.rows = std::move(rows),
                          .rowSize = rowSize,
                          .chunkRows = chunkRows,
                          .level = level,
                          .chunks = {}};
    const std::uint64_t count = deflated.rows.size() / rowSize;
    if (count == 0)
        return deflated;
    if (chunkRows == 0)
        throw h5::DataTypeException("rows cannot be deflated in chunks of no rows");
    for (std::uint64_t first = 0; first < count; first += chunkRows)
        deflated.chunks.push_back(deflatedChunk({.dataSet = nullptr,
                                                 .fill = nullptr,
                                                 .heldRows = deflated.rows,
                                                 .rows = count,
                                                 .firstRow = first,
                                                 .chunkRows = chunkRows,
                                                 .rowSize = rowSize,
                                                 .level = level}));
    return deflated;
}

void writeAllRows(std::span<const DeflatedDataSetRows> blocks) {
    std::vector<DataSetRows> others;
    std::vector<const DeflatedDataSetRows*> made;
    for (const DeflatedDataSetRows& block : blocks) {
        const DataSetRows rows{
            .dataSet = block.dataSet, .rows = block.rows->rows, .memoryType = block.memoryType};
        if (rows.rows.empty())
            continue;
        checkAllRows(rows);
        if (madeFor(*block.dataSet, *block.rows, *block.memoryType))
            made.push_back(&block);
        else
            others.push_back(rows);
    }
    writeAllRows(others);
    for (const DeflatedDataSetRows* block : made)
        storeMadeChunks(*block->dataSet, *block->rows);
}

void storeMadeChunks(h5::DataSet& dataSet, const DeflatedRows& rows) {
    for (std::size_t k = 0; k < rows.chunks.size(); ++k)
        h5::writeRawChunk(dataSet, k * rows.chunkRows, rows.chunks[k]);
}
