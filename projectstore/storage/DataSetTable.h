#pragma once

#include "platform/h5/CompoundType.h"
#include "platform/h5/DataSet.h"
#include "projectstore/storage/ParallelInflate.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

using RowBlockTaker =
    std::function<void(std::uint64_t first, const std::uint8_t* rows, std::uint64_t count)>;

// The blocks of rows that DataSetTable::readRowBlocks read from a whole
// dataset, handed on later, on any thread: each block is decoded in its
// turn into a buffer of one block, calling nothing of HDF5, and let go.
class HeldRowBlocks {
public:
    HeldRowBlocks(std::size_t rowBytes, std::vector<HeldRowBlock> blocks)
        : m_row_bytes(rowBytes), m_blocks(std::move(blocks)) {}

    // Hands each block to `take`, in row order, with its first row and its
    // row count, as DataSetTable::forEachRowBlock hands them; the blocks are
    // let go as they are handed on, all of them when one fails to decode.
    void forEachBlock(const RowBlockTaker& take) &&;

private:
    std::size_t m_row_bytes;
    std::vector<HeldRowBlock> m_blocks;
};

// What the datasets of a start's samples and of a result's vector data
// share: one open dataset of fixed length whose columns, the members of its
// stored compound, are read and written alone by name. A column goes
// through a memory compound of that one member, so HDF5 converts only it
// and a write keeps the other members of every row as they are stored.
//
// Copies share the dataset; a moved-from table holds none.
class DataSetTable {
public:
    const h5::DataSet& dataSet() const { return m_data_set; }

protected:
    DataSetTable() = default;
    explicit DataSetTable(h5::DataSet dataSet) : m_data_set(std::move(dataSet)) {}

    std::uint64_t rowCount() const { return m_data_set.rows(); }
    h5::DataSet& writableDataSet() { return m_data_set; }

    // The member of every row as Value, whose size is the size of `type`.
    template <class Value>
    std::vector<Value> readColumn(const std::string& member, const h5::DataType& type) const {
        return m_data_set.read<Value>(0, rowCount(), columnType(member, type));
    }

    // Writes values[i] into the member of row i.
    template <class Value>
    void writeColumn(const std::string& member, const h5::DataType& type,
                     std::span<const Value> values) {
        if (!values.empty())
            m_data_set.write<Value>(0, values, columnType(member, type));
    }

    // The members of every row, one column per member in the order given,
    // each member as Value, whose size is the size of `type`. The rows are
    // read in blocks of whole chunks, each block in one read of all the
    // members, so that every chunk is inflated once however many members
    // are read.
    template <class Value>
    std::vector<std::vector<Value>> readColumns(const std::vector<std::string>& members,
                                                const h5::DataType& type) const {
        static_assert(std::is_trivially_copyable_v<Value>);
        if (members.empty())
            return {};
        m_data_set.checkReadable(0, rowCount(), members.size() * sizeof(Value));
        std::vector<std::vector<Value>> columns(members.size(), std::vector<Value>(rowCount()));
        forEachRowBlock(columnsType(members, type), columnScatter(columns));
        return columns;
    }

    // What readHeldColumns read, decoded once by decode() on any thread
    // into what readColumns gives, calling nothing of HDF5.
    template <class Value> class HeldColumns {
    public:
        std::vector<std::vector<Value>> decode() && {
            std::vector<std::vector<Value>> columns(m_width, std::vector<Value>(m_row_count));
            std::move(m_rows).forEachBlock(columnScatter(columns));
            return columns;
        }

    private:
        friend class DataSetTable;
        HeldColumns(HeldRowBlocks rows, std::size_t width, std::uint64_t rowCount)
            : m_rows(std::move(rows)), m_width(width), m_row_count(rowCount) {}

        HeldRowBlocks m_rows;
        std::size_t m_width;
        std::uint64_t m_row_count;
    };

    // readColumns in two steps: the rows are read now, with the same checks
    // and refusals, and decoded later.
    template <class Value>
    HeldColumns<Value> readHeldColumns(const std::vector<std::string>& members,
                                       const h5::DataType& type) const {
        static_assert(std::is_trivially_copyable_v<Value>);
        if (members.empty())
            return {HeldRowBlocks(0, {}), 0, rowCount()};
        m_data_set.checkReadable(0, rowCount(), members.size() * sizeof(Value));
        return {readRowBlocks(columnsType(members, type)), members.size(), rowCount()};
    }

    // A one-byte boolean member of every row.
    std::vector<bool> readFlagColumn(const std::string& member) const;
    void writeFlagColumn(const std::string& member, const std::vector<bool>& flags);

    // The one-byte boolean members of every row, one column per member.
    std::vector<std::vector<bool>> readFlagColumns(const std::vector<std::string>& members) const;
    // One-byte boolean columns as flags.
    static std::vector<std::vector<bool>>
    flagColumns(const std::vector<std::vector<std::uint8_t>>& bytes);

    // Reads every row through `rowType` in blocks of whole chunks, handing
    // each block to `take` with its first row and its row count. Rows in a
    // chunk that is not stored are refused (std::runtime_error) before any
    // is read.
    void forEachRowBlock(const h5::CompoundType& rowType, const RowBlockTaker& take) const;
    // The same in two steps: the blocks are read now, with the same
    // refusal, and handed on when the caller asks.
    HeldRowBlocks readRowBlocks(const h5::CompoundType& rowType) const;

private:
    // Calls `block` with the first row and the row count of each block of
    // whole chunks of about s_block_bytes that the rows are read in, after
    // refusing rows in a chunk that is not stored.
    void forEachBlockOfRows(std::uint64_t rowBytes,
                            const std::function<void(std::uint64_t first, std::uint64_t count)>&
                                block) const;

    // Takes blocks of rows of the members packed one after the other into
    // one column per member.
    template <class Value>
    static RowBlockTaker columnScatter(std::vector<std::vector<Value>>& columns) {
        return [&columns](std::uint64_t first, const std::uint8_t* rows, std::uint64_t count) {
            const std::size_t width = columns.size();
            for (std::uint64_t row = 0; row < count; ++row)
                for (std::size_t k = 0; k < width; ++k)
                    std::memcpy(&columns[k][first + row], rows + (row * width + k) * sizeof(Value),
                                sizeof(Value));
        };
    }

    // The members packed one after the other, each of `type`.
    static h5::CompoundType columnsType(const std::vector<std::string>& members,
                                        const h5::DataType& type);

    static h5::CompoundType columnType(const std::string& member, const h5::DataType& type) {
        return h5::CompoundType({{member, type, 0}}, type.size());
    }

    h5::DataSet m_data_set;
};
