/*
 * Gets rows in one of two ways, chosen when the block is made: stored chunks kept compressed for
 * the chunk team, or rows that HDF5 has already read and decodeInto merely copies.
 */
#include "projectstore/storage/ParallelInflate.h"

#include "projectstore/storage/ChunkTeam.h"

#include <algorithm>

HeldRowBlock::HeldRowBlock(const h5::DataSet& dataSet, std::uint64_t first, std::uint64_t count,
                           const h5::CompoundType& rowType)
    : m_first(first), m_count(count),
      m_stored(h5::StoredRows::read(dataSet, first, count, rowType)) {
    if (!m_stored) {
        m_rows.resize(count * rowType.size());
        dataSet.readRowBlock(first, m_rows, rowType);
    }
}

void HeldRowBlock::decodeInto(std::span<std::uint8_t> rows) const {
    if (!m_stored) {
        std::copy(m_rows.begin(), m_rows.end(), rows.begin());
        return;
    }
    runChunkTeam(m_stored->chunkCount(), [&](std::uint64_t k) { m_stored->decodeInto(k, rows); });
}

void readRowBlock(const h5::DataSet& dataSet, std::uint64_t first, std::span<std::uint8_t> rows,
                  const h5::CompoundType& rowType) {
    const std::size_t rowSize = rowType.size();
    // A row size of zero would divide by zero, and bytes that are no whole number of rows give no
    // count, so HDF5 takes both.
    if (rowSize == 0 || rows.size() % rowSize != 0) {
        dataSet.readRowBlock(first, rows, rowType);
        return;
    }
    HeldRowBlock(dataSet, first, rows.size() / rowSize, rowType).decodeInto(rows);
}
