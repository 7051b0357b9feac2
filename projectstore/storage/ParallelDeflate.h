#pragma once

#include "platform/h5/DataSet.h"

#include <cstdint>
#include <functional>
#include <span>

// Writes rows `first` .. first + out.size() / row size - 1, laid out as the
// memory type of the write, into `out`. Called from several threads at once
// for rows that do not overlap.
using RowFiller = std::function<void(std::uint64_t first, std::span<std::uint8_t> out)>;

// Writes every row of a dataset of the project file, from row 0 to its last
// row, as `fill` lays them out as `memoryType`, a block of rows at a time:
// never more than a batch of chunks (or of 64 Ki rows without chunks) is
// asked for at once. When the rows are laid out as the stored type and the
// dataset's filters are shuffle then deflate, as every chunked dataset of
// the project file has them, the chunks are shuffled and deflated on all
// cores as those filters would do it (a last chunk cut short is completed
// with zeros, HDF5's fill value) and stored past the filter pipeline in row
// order: the stored chunks are the bytes that HDF5 would store, whatever the
// number of threads. Other rows HDF5 converts and filters as it writes them.
void writeAllRows(h5::DataSet& dataSet, const RowFiller& fill, const h5::DataType& memoryType);

// The same for rows held whole in memory. An empty block writes nothing;
// one that holds no whole number of rows, or not all of them, throws
// DataTypeException.
void writeAllRows(h5::DataSet& dataSet, std::span<const std::uint8_t> rows,
                  const h5::DataType& memoryType);

// Every row of one dataset, laid out as `memoryType`.
struct DataSetRows {
    h5::DataSet* dataSet = nullptr;
    std::span<const std::uint8_t> rows;
    const h5::DataType* memoryType = nullptr;
};

// writeAllRows for several datasets at once: the chunks of all of them are
// deflated together, so that many small datasets keep every core busy, and
// stored dataset by dataset in row order. Every block is checked before
// anything is written.
void writeAllRows(std::span<const DataSetRows> blocks);
