#pragma once

#include "platform/h5/CompoundType.h"
#include "platform/h5/DataSet.h"
#include "platform/h5/StoredRows.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Rows of a dataset of the project file read in two steps. The rows are
// read when the block is made: when the dataset's filters are shuffle then
// deflate, as every chunked dataset of the project file has them, and its
// members are stored as the row type has them, only the stored chunks are
// read, under HDF5's lock; HDF5 reads other rows itself. decodeInto then
// hands them on, laid out as the row type, as h5::DataSet::readRowBlock
// reads them, on any thread: it inflates, unshuffles and converts the
// stored chunks on the chunk team, each chunk into rows of its own, so that
// the rows are the same bytes whatever the number of threads.
class HeldRowBlock {
public:
    // Rows `first` .. first + count - 1 through `rowType`, of a size above 0.
    HeldRowBlock(const h5::DataSet& dataSet, std::uint64_t first, std::uint64_t count,
                 const h5::CompoundType& rowType);

    std::uint64_t first() const { return m_first; }
    std::uint64_t count() const { return m_count; }

    // Writes the rows into `rows`, which holds them all; calls nothing of
    // HDF5. std::runtime_error for a chunk that does not inflate to its rows.
    void decodeInto(std::span<std::uint8_t> rows) const;

private:
    std::uint64_t m_first;
    std::uint64_t m_count;
    std::optional<h5::StoredRows> m_stored;
    // The rows that HDF5 read, when the chunks are not held.
    std::vector<std::uint8_t> m_rows;
};

// Reads rows `first` .. first + rows.size() / row size - 1 into `rows` in
// the two steps of a HeldRowBlock.
void readRowBlock(const h5::DataSet& dataSet, std::uint64_t first, std::span<std::uint8_t> rows,
                  const h5::CompoundType& rowType);
