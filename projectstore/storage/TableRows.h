#pragma once

#include "platform/h5/DataSet.h"
#include "platform/h5/Exceptions.h"
#include "projectstore/storage/RowRuns.h"

#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <vector>

// The row operations of the indexed tables on their one-dimensional
// datasets, each row a Record written and read through `type`. A failure
// leaves the dataset as it was before the operation: rows are never left
// half moved or duplicated.

// Appends the records as new last rows: the dataset grows, then the records
// are written in one write; a failed write shrinks it back.
template <class Record>
void appendRows(h5::DataSet& dataSet, const h5::DataType& type, std::span<const Record> records) {
    if (records.empty())
        return;
    const std::uint64_t rows = dataSet.rows();
    dataSet.resize(rows + records.size());
    try {
        dataSet.write<Record>(rows, records, type);
    } catch (...) {
        dataSet.resize(rows);
        throw;
    }
}

namespace table_rows {

// The rows of `tail` (rows first, first + 1, ...) that no run holds.
template <class Record>
std::vector<Record> keptRows(const std::vector<Record>& tail, std::uint64_t first,
                             const RowRuns& runs) {
    std::vector<Record> kept;
    std::uint64_t row = first;
    for (const auto& [runFirst, count] : runs) {
        kept.insert(kept.end(), tail.begin() + static_cast<std::ptrdiff_t>(row - first),
                    tail.begin() + static_cast<std::ptrdiff_t>(runFirst - first));
        row = runFirst + count;
    }
    kept.insert(kept.end(), tail.begin() + static_cast<std::ptrdiff_t>(row - first), tail.end());
    return kept;
}

} // namespace table_rows

// Removes the rows of the runs (normalised first: empty runs dropped,
// touching or overlapping runs merged, runs cut at the last row) and closes
// the gaps; returns the normalised runs. The rows from the first deleted row
// to the end are read once, the kept ones written once toward the start, and
// the dataset shrinks. When the write or the shrink fails, the rows read are
// written back and the old size restored before the failure is passed on;
// should that restore fail too, the exception says that the table may be
// damaged.
template <class Record>
RowRuns deleteRows(h5::DataSet& dataSet, const h5::DataType& type, const RowRuns& runs) {
    const std::uint64_t rows = dataSet.rows();
    const RowRuns deleted = normalisedRuns(runs, rows);
    if (deleted.empty())
        return deleted;
    const std::uint64_t first = deleted.begin()->first;
    const std::vector<Record> tail = dataSet.read<Record>(first, rows - first, type);
    const std::vector<Record> kept = table_rows::keptRows(tail, first, deleted);
    try {
        dataSet.write<Record>(first, kept, type);
        dataSet.resize(first + kept.size());
    } catch (const std::exception& failure) {
        try {
            if (dataSet.rows() != rows)
                dataSet.resize(rows);
            dataSet.write<Record>(first, tail, type);
        } catch (const std::exception& restoreFailure) {
            throw h5::DataSetException(
                std::string("the table may be damaged: deleting rows failed (") + failure.what() +
                ") and restoring them failed (" + restoreFailure.what() + ")");
        }
        throw;
    }
    return deleted;
}
