#pragma once

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

// The rows of a new sub-dataset of a result, put together column by column
// as the column setters of ResultDataGroup write them into a sub-dataset of
// `rows` rows: an empty column is skipped and leaves its member 0, and a
// column of another length is refused with std::length_error and the
// message of its setter. With `firstColumnSizes`, no rows (an absent
// sub-dataset) take the length of the first column that is not empty, as
// the setter that creates the sub-dataset does.
template <class Record> class ResultRowAssembly {
public:
    ResultRowAssembly(std::size_t rows, bool firstColumnSizes)
        : m_rows(rows), m_first_column_sizes(firstColumnSizes) {}

    template <class Value>
    void setColumn(const std::vector<Value>& values, Value Record::*member,
                   const char* lengthMessage) {
        if (values.empty())
            return;
        if (m_rows.empty() && m_first_column_sizes)
            m_rows.resize(values.size());
        if (values.size() != m_rows.size())
            throw std::length_error(lengthMessage);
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
