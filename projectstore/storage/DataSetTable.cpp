/*
 * Reads and writes chosen columns of one dataset, going through the rows in blocks of whole
 * chunks. forEachBlockOfRows sets the block bounds for both paths: forEachRowBlock reads and hands
 * on each block at once, while readRowBlocks collects them for HeldRowBlocks to decode later.
 */
#include "projectstore/storage/DataSetTable.h"

#include "platform/h5/RawChunks.h"
#include "projectstore/storage/ParallelInflate.h"

#include <algorithm>

namespace {

// Rows read at once: whole chunks, about this many bytes.
constexpr std::uint64_t s_block_bytes = 4ull << 20;

// Chunks of 1000 rows of 16 bytes give 4194304 / 16000 = 262 chunks, so 262000 rows. A chunk above
// the block size still counts as one. The lower bound of 1 without chunking keeps the caller's
// step from being 0.
std::uint64_t blockRows(std::uint64_t chunkRows, std::uint64_t rowBytes, std::uint64_t rows) {
    if (chunkRows == 0)
        return std::max<std::uint64_t>(rows, 1);
    return std::max<std::uint64_t>(s_block_bytes / (chunkRows * rowBytes), 1) * chunkRows;
}

} // namespace

std::vector<bool> DataSetTable::readFlagColumn(const std::string& member) const {
    // std::vector<bool> has no array of bools to read into, so flags pass through a byte column.
    const std::vector<std::uint8_t> bytes =
        readColumn<std::uint8_t>(member, h5::DataType::boolean());
    return {bytes.begin(), bytes.end()};
}

void DataSetTable::writeFlagColumn(const std::string& member, const std::vector<bool>& flags) {
    const std::vector<std::uint8_t> bytes(flags.begin(), flags.end());
    writeColumn<std::uint8_t>(member, h5::DataType::boolean(), bytes);
}

std::vector<std::vector<bool>>
DataSetTable::readFlagColumns(const std::vector<std::string>& members) const {
    return flagColumns(readColumns<std::uint8_t>(members, h5::DataType::boolean()));
}

std::vector<std::vector<bool>>
DataSetTable::flagColumns(const std::vector<std::vector<std::uint8_t>>& bytes) {
    std::vector<std::vector<bool>> flags;
    for (const std::vector<std::uint8_t>& column : bytes)
        flags.emplace_back(column.begin(), column.end());
    return flags;
}

h5::CompoundType DataSetTable::columnsType(const std::vector<std::string>& members,
                                           const h5::DataType& type) {
    std::vector<h5::CompoundMember> packed;
    // Member k lands at k times the type's size, the position from which columnScatter copies it.
    // The minimum of one element keeps the row size above 0 for an empty list.
    for (const std::string& member : members)
        packed.push_back({member, type, packed.size() * type.size()});
    return h5::CompoundType(packed, std::max<std::size_t>(packed.size(), 1) * type.size());
}

void DataSetTable::forEachBlockOfRows(
    std::uint64_t rowBytes,
    const std::function<void(std::uint64_t first, std::uint64_t count)>& block) const {
    h5::checkEveryChunkStored(m_data_set);
    const std::uint64_t rows = rowCount();
    const std::uint64_t step =
        blockRows(m_data_set.creationProperties().chunkRows(), rowBytes, rows);
    // The last block may be short: 600000 rows in steps of 262000 end with 76000.
    for (std::uint64_t first = 0; first < rows; first += step)
        block(first, std::min(step, rows - first));
}

void DataSetTable::forEachRowBlock(const h5::CompoundType& rowType,
                                   const RowBlockTaker& take) const {
    const std::uint64_t rowBytes = rowType.size();
    std::vector<std::uint8_t> buffer;
    forEachBlockOfRows(rowBytes, [&](std::uint64_t first, std::uint64_t count) {
        // One buffer serves all blocks, so the pointer given to `take` holds its rows only during
        // that call.
        buffer.resize(count * rowBytes);
        readRowBlock(m_data_set, first, buffer, rowType);
        take(first, buffer.data(), count);
    });
}

HeldRowBlocks DataSetTable::readRowBlocks(const h5::CompoundType& rowType) const {
    std::vector<HeldRowBlock> blocks;
    forEachBlockOfRows(rowType.size(), [&](std::uint64_t first, std::uint64_t count) {
        // All blocks are held together until they are handed on, so memory grows with the dataset
        // here, unlike in forEachRowBlock.
        blocks.emplace_back(m_data_set, first, count, rowType);
    });
    return {rowType.size(), std::move(blocks)};
}

void HeldRowBlocks::forEachBlock(const RowBlockTaker& take) && {
    // Moved into a local so that the remaining blocks are released even when decoding or `take`
    // throws.
    std::vector<HeldRowBlock> blocks = std::move(m_blocks);
    std::vector<std::uint8_t> buffer;
    for (HeldRowBlock& held : blocks) {
        // Owned by the loop body, so each block is freed before the next is decoded.
        const HeldRowBlock block = std::move(held);
        buffer.resize(block.count() * m_row_bytes);
        block.decodeInto(buffer);
        take(block.first(), buffer.data(), block.count());
    }
}
