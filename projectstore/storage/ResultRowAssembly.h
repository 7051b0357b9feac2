#pragma once

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

// The rows of a sub-dataset of `rows` rows once a column of `length` values
// is written into it, by the rules of every column setter of a result's
// data group: an empty column writes nothing and leaves the rows as they
// are; with `firstColumnSizes`, no rows (an absent sub-dataset, which the
// write creates) take the length of the column; any other length is
// refused with std::length_error and `lengthMessage`.
inline std::size_t rowsAfterColumn(std::size_t rows, bool firstColumnSizes, std::size_t length,
                                   const char* lengthMessage) {
    if (length == 0)
        return rows;
    if (rows == 0 && firstColumnSizes)
        return length;
    if (length != rows)
        throw std::length_error(lengthMessage);
    return rows;
}

// The rows of a new sub-dataset of a result, put together column by column
// as the column setters of ResultDataGroup write them into a sub-dataset of
// `rows` rows (rowsAfterColumn): a column never written leaves its member 0.
template <class Record> class ResultRowAssembly {
public:
    ResultRowAssembly(std::size_t rows, bool firstColumnSizes)
        : m_rows(rows), m_first_column_sizes(firstColumnSizes) {}

    template <class Value>
    void setColumn(const std::vector<Value>& values, Value Record::*member,
                   const char* lengthMessage) {
        m_rows.resize(
            rowsAfterColumn(m_rows.size(), m_first_column_sizes, values.size(), lengthMessage));
        for (std::size_t row = 0; row < values.size(); ++row)
            m_rows[row].*member = values[row];
    }

    std::vector<Record> takeRows() { return std::move(m_rows); }

private:
    std::vector<Record> m_rows;
    bool m_first_column_sizes;
};

// The value and the error member of one polarity and phase of a curve or
// polarization record, the members that curveValueColumn and
// curveErrorColumn name.
template <class Record> double Record::*curveValueMember(bool positive, bool ascending) {
    if (positive)
        return ascending ? &Record::pos_asc : &Record::pos_desc;
    return ascending ? &Record::neg_asc : &Record::neg_desc;
}

template <class Record> double Record::*curveErrorMember(bool positive, bool ascending) {
    if (positive)
        return ascending ? &Record::stderr_pos_asc : &Record::stderr_pos_desc;
    return ascending ? &Record::stderr_neg_asc : &Record::stderr_neg_desc;
}
