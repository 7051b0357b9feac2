#pragma once

#include "platform/h5/CompoundType.h"
#include "platform/h5/DataSet.h"

#include <cstdint>
#include <span>
#include <string>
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

    // A one-byte boolean member of every row.
    std::vector<bool> readFlagColumn(const std::string& member) const;
    void writeFlagColumn(const std::string& member, const std::vector<bool>& flags);

private:
    static h5::CompoundType columnType(const std::string& member, const h5::DataType& type) {
        return h5::CompoundType({{member, type, 0}}, type.size());
    }

    h5::DataSet m_data_set;
};
