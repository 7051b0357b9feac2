#pragma once

#include "platform/h5/CompoundType.h"
#include "platform/h5/DataSet.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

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
        const std::size_t width = members.size();
        if (width == 0)
            return {};
        m_data_set.checkReadable(0, rowCount(), width * sizeof(Value));
        std::vector<std::vector<Value>> columns(width, std::vector<Value>(rowCount()));
        forEachRowBlock(columnsType(members, type),
                        [&](std::uint64_t first, const std::uint8_t* rows, std::uint64_t count) {
                            for (std::uint64_t row = 0; row < count; ++row)
                                for (std::size_t k = 0; k < width; ++k)
                                    std::memcpy(&columns[k][first + row],
                                                rows + (row * width + k) * sizeof(Value),
                                                sizeof(Value));
                        });
        return columns;
    }

    // A one-byte boolean member of every row.
    std::vector<bool> readFlagColumn(const std::string& member) const;
    void writeFlagColumn(const std::string& member, const std::vector<bool>& flags);

    // The one-byte boolean members of every row, one column per member.
    std::vector<std::vector<bool>> readFlagColumns(const std::vector<std::string>& members) const;

    using RowBlockTaker =
        std::function<void(std::uint64_t first, const std::uint8_t* rows, std::uint64_t count)>;

    // Reads every row through `rowType` in blocks of whole chunks, handing
    // each block to `take` with its first row and its row count. Rows in a
    // chunk that is not stored are refused (std::runtime_error) before any
    // is read.
    void forEachRowBlock(const h5::CompoundType& rowType, const RowBlockTaker& take) const;

private:
    // The members packed one after the other, each of `type`.
    static h5::CompoundType columnsType(const std::vector<std::string>& members,
                                        const h5::DataType& type);

    static h5::CompoundType columnType(const std::string& member, const h5::DataType& type) {
        return h5::CompoundType({{member, type, 0}}, type.size());
    }

    h5::DataSet m_data_set;
};
