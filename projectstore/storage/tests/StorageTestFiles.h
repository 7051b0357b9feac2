#pragma once

#include "platform/h5/DataSet.h"
#include "platform/h5/File.h"
#include "platform/h5/Location.h"
#include "projectstore/storage/ChunkedDataSet.h"
#include "projectstore/storage/ResultDataGroupFiles.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <utility>
#include <vector>

// Files and datasets that the storage tests start from, written through the
// HDF5 layer alone.
namespace storagetest {

// Every row of a dataset, read through `type`.
template <class Record>
std::vector<Record> storedRows(const h5::DataSet& dataSet, const h5::DataType& type) {
    return dataSet.read<Record>(0, dataSet.rows(), type);
}

// A dataset laid out as an indexed table by another writer: `rows` of
// `type` with the attributes "version" and "next_id".
template <class Record>
h5::DataSet foreignTable(h5::Location& location, const std::string& name, const h5::DataType& type,
                         std::uint64_t version, std::uint64_t nextId, std::span<const Record> rows,
                         const ChunkedDataSetOptions& options) {
    ChunkedDataSetOptions sized = options;
    if (sized.chunkRows == 0)
        sized.rows = rows.size();
    h5::DataSet dataSet = createChunkedDataSet(location, name, type, sized);
    if (dataSet.rows() != rows.size())
        dataSet.resize(rows.size());
    dataSet.write<Record>(0, rows, type);
    dataSet.createAttribute<std::uint64_t>("version", version);
    dataSet.createAttribute<std::uint64_t>("next_id", nextId);
    return dataSet;
}

// The filters of a pipeline in their order, as "shuffle", "deflate <level>"
// and "filter <id>".
std::vector<std::string> filterNames(const std::vector<h5::Filter>& filters);

// A result data group of 3 positive and 2 negative stacks of 100 V and 80 I
// samples, without filters, polarisation or curves.
ResultDataGroupSetup stacksOnlyResultGroup();

// A new project file laid out as a project file object creates it: the
// four root tables, /timeseries, /results with its table and
// /results/vectorData, /global with the committed types, "MErrorUnit" 0 and
// "fileVersion" 4.
h5::File writeFreshProject(const std::filesystem::path& path);

} // namespace storagetest
