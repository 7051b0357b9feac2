#pragma once

#include "platform/h5/Object.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace h5 {

// The property lists that creating and opening objects take. A default
// constructed list is a new list of its class with HDF5's defaults; one
// built from an identifier takes over a list that HDF5 returned (the
// properties an object was created or opened with).

struct FileSpaceStrategy {
    H5F_fspace_strategy_t strategy = H5F_FSPACE_STRATEGY_FSM_AGGR;
    bool persist = false;
    std::uint64_t threshold = 1;

    bool operator==(const FileSpaceStrategy&) const = default;
};

class FileCreationProperties : public Object {
public:
    FileCreationProperties();
    using Object::Object;

    void setFileSpaceStrategy(const FileSpaceStrategy& strategy);
    FileSpaceStrategy fileSpaceStrategy() const;
};

// How a file is opened. HDF5 locks every file it opens (flock: shared for
// reading, exclusive for writing, for as long as the file is open) unless
// told not to: a caller that holds such a lock itself opens with the
// library's locking off, since two locks of one process on one file exclude
// each other.
class FileAccessProperties : public Object {
public:
    FileAccessProperties();
    using Object::Object;

    void setFileLocking(bool locking);
    bool fileLocking() const;
};

struct Filter {
    H5Z_filter_t id = H5Z_FILTER_NONE;
    std::vector<unsigned> parameters;

    bool operator==(const Filter&) const = default;
};

// What dataset and group creation lists share: the filter pipeline.
// Adding a filter that the HDF5 library does not provide throws
// PropertyException (HDF5 itself would skip it silently).
class FilterPipelineProperties : public Object {
public:
    using Object::Object;

    void addShuffle();
    void addDeflate(unsigned level);
    // The filters in the order they are applied on writing.
    std::vector<Filter> filters() const;
};

class DataSetCreationProperties : public FilterPipelineProperties {
public:
    DataSetCreationProperties();
    using FilterPipelineProperties::FilterPipelineProperties;

    // Chunks of `rows` rows (one dimension).
    void setChunkRows(std::uint64_t rows);
    // The rows of a chunk; 0 for a dataset that is not chunked.
    std::uint64_t chunkRows() const;
    // HDF5's hint that the dataset will carry no attributes.
    void setNoAttributesHint();
    bool noAttributesHint() const;
};

class GroupCreationProperties : public FilterPipelineProperties {
public:
    GroupCreationProperties();
    using FilterPipelineProperties::FilterPipelineProperties;
};

struct ChunkCache {
    std::size_t hashSlots = 0;
    std::size_t bytes = 0;
    double preemption = 0.0;

    bool operator==(const ChunkCache&) const = default;
};

class DataSetAccessProperties : public Object {
public:
    DataSetAccessProperties();
    using Object::Object;

    void setChunkCache(const ChunkCache& cache);
    ChunkCache chunkCache() const;
};

// How rows move between memory and a dataset. A read or write that converts
// its rows does so through a conversion buffer and, for a compound of some
// of the stored members, a background buffer of the same number of
// elements, both allocated and cleared by HDF5 for every call; HDF5's
// default is 1 MiB, larger than most transfers.
class DataTransferProperties : public Object {
public:
    // HDF5's default size of the conversion buffer.
    static constexpr std::size_t s_default_conversion_bytes = 1u << 20;

    DataTransferProperties();
    using Object::Object;

    // HDF5 allocates buffers of `bytes` (at least one element of the larger
    // of the two types of a transfer).
    void setConversionBytes(std::size_t bytes);
    std::size_t conversionBytes() const;
};

// The conversion buffer of a transfer of `rows` rows whose larger type has
// `elementSize` bytes: the whole transfer, at most HDF5's default (a larger
// one is converted piece by piece), at least one element.
std::size_t conversionBytesFor(std::uint64_t rows, std::size_t elementSize);

} // namespace h5
