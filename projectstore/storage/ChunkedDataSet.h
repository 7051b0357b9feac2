#pragma once

#include "platform/h5/DataSet.h"
#include "platform/h5/Location.h"

#include <cstdint>
#include <string>

// How a dataset of the project file is created.
struct ChunkedDataSetOptions {
    // Rows per chunk; 0 for no chunking (and then no filters). A chunk is
    // never longer than a row count that is not 0.
    std::uint64_t chunkRows = 0;
    // The zlib level of the deflate filter of a chunked dataset.
    unsigned deflateLevel = 9;
    // With chunking, 0 makes an empty dataset that grows without limit;
    // otherwise the dataset has this fixed length.
    std::uint64_t rows = 0;
    // The dataset is returned with a raw-data chunk cache of 0 slots, 0
    // bytes and preemption weight 1.0.
    bool noChunkCache = false;
    // HDF5's hint that the dataset gets no attributes.
    bool noAttributesHint = false;
    // The shuffle filter ahead of deflate.
    bool shuffle = false;
};

// Creates every dataset of the project file (missing parent groups
// included): a one-dimensional dataset of `type` rows. A deflate or shuffle
// filter that the HDF5 library lacks is an error.
h5::DataSet createChunkedDataSet(h5::Location& location, const std::string& name,
                                 const h5::DataType& type, const ChunkedDataSetOptions& options);

// createChunkedDataSet for many chunked datasets of fixed lengths made with
// the same options but their row counts: the property lists are built
// once, when the maker is built, and only the chunk rows are set anew for
// each dataset, as createChunkedDataSet sets them.
class ChunkedDataSetMaker {
public:
    // std::invalid_argument for options without chunks.
    explicit ChunkedDataSetMaker(const ChunkedDataSetOptions& options);

    // The dataset of `rows` rows for good, as createChunkedDataSet makes it
    // with these options and that row count; std::invalid_argument for 0
    // rows, which would make a dataset that grows.
    h5::DataSet create(h5::Location& location, const std::string& name, const h5::DataType& type,
                       std::uint64_t rows);

private:
    ChunkedDataSetOptions m_options;
    h5::DataSetCreationProperties m_creation;
    h5::DataSetAccessProperties m_access;
};
