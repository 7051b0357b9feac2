#pragma once

#include "platform/h5/DataSet.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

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

// Rows for a dataset not made yet, laid out as the memory type of their
// write, with the chunks that a shuffle then deflate at `level` make of
// them in chunks of `chunkRows` rows (a last chunk cut short is completed
// with zeros).
struct DeflatedRows {
    std::vector<std::uint8_t> rows;
    std::size_t rowSize = 0;
    std::uint64_t chunkRows = 0;
    int level = 0;
    std::vector<std::vector<std::uint8_t>> chunks;
};

// The rows with their chunks, deflated on the calling thread without
// HDF5, so that any thread can make them at once. DataTypeException for
// rows of no whole number of `rowSize` bytes; no rows make no chunks.
DeflatedRows deflatedRows(std::vector<std::uint8_t> rows, std::size_t rowSize,
                          std::uint64_t chunkRows, int level);

// Every row of one dataset, with its chunks made already.
struct DeflatedDataSetRows {
    h5::DataSet* dataSet = nullptr;
    const DeflatedRows* rows = nullptr;
    const h5::DataType* memoryType = nullptr;
};

// Stores the chunks of `rows` as they are, in row order, past the filter
// pipeline of a dataset made for them: of their row count and chunk rows,
// stored as their memory type, filtered by shuffle then deflate at their
// level. Nothing of that is asked of HDF5: the caller made the dataset so.
void storeMadeChunks(h5::DataSet& dataSet, const DeflatedRows& rows);

// writeAllRows for several datasets whose chunks were made already: the
// chunks of a dataset whose chunk rows, row size, stored type and filters
// are those they were made for are stored as they are, in row order and
// dataset by dataset, after the other datasets were written as writeAllRows
// writes them. Every block is checked before anything is written.
void writeAllRows(std::span<const DeflatedDataSetRows> blocks);
