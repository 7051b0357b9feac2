/*
 * Creates HDF5 property lists and sets and reads their values. The classes add no data of their
 * own: a constructor hands a new identifier to Object, setters write through id() into the HDF5
 * list, and getters ask HDF5 again each time. Failures are reported as PropertyException, through
 * checked except in conversionBytes, whose HDF5 call signals failure differently. Filters are the
 * one setting where the order of calls matters, since HDF5 runs them in the order they were added.
 */
#include "platform/h5/PropertyLists.h"

#include "platform/h5/Exceptions.h"
#include "platform/h5/LibraryCall.h"

#include <algorithm>
#include <array>
#include <string>

namespace h5 {
namespace {

hid_t createList(hid_t listClass) {
    return checked<PropertyException>("cannot create a property list",
                                      [&] { return H5Pcreate(listClass); });
}

// H5Zfilter_avail has three outcomes: negative is a failed query, left to checked, 0 is a missing
// filter, which throws here, and a positive value lets the caller go on.
void requireFilter(H5Z_filter_t filter, const char* name) {
    if (checked<PropertyException>("cannot query the filters of the HDF5 library",
                                   [&] { return H5Zfilter_avail(filter); }) <= 0)
        throw PropertyException(std::string("the HDF5 library has no ") + name + " filter");
}

} // namespace

FileCreationProperties::FileCreationProperties() : Object(createList(H5P_FILE_CREATE)) {}

void FileCreationProperties::setFileSpaceStrategy(const FileSpaceStrategy& strategy) {
    checked<PropertyException>("cannot set the file-space strategy", [&] {
        return H5Pset_file_space_strategy(id(), strategy.strategy, strategy.persist,
                                          strategy.threshold);
    });
}

FileSpaceStrategy FileCreationProperties::fileSpaceStrategy() const {
    // HDF5 writes through pointers to its own types, so the values land in locals first and are
    // converted into the struct's bool and std::uint64_t afterwards.
    H5F_fspace_strategy_t strategy{};
    hbool_t persist = false;
    hsize_t threshold = 0;
    checked<PropertyException>("cannot read the file-space strategy", [&] {
        return H5Pget_file_space_strategy(id(), &strategy, &persist, &threshold);
    });
    return {strategy, static_cast<bool>(persist), threshold};
}

FileAccessProperties::FileAccessProperties() : Object(createList(H5P_FILE_ACCESS)) {}

void FileAccessProperties::setFileLocking(bool locking) {
    // The last argument tells HDF5 to open the file anyway when the file system has locking
    // disabled; with false such an open would fail.
    checked<PropertyException>("cannot set the file locking",
                               [&] { return H5Pset_file_locking(id(), locking, true); });
}

bool FileAccessProperties::fileLocking() const {
    hbool_t locking = false;
    hbool_t ignoredWhenDisabled = false;
    checked<PropertyException>("cannot read the file locking", [&] {
        return H5Pget_file_locking(id(), &locking, &ignoredWhenDisabled);
    });
    return locking;
}

// To be recognised by shuffleDeflateLevel, shuffle has to be added before deflate: it regroups the
// bytes that deflate then compresses.
void FilterPipelineProperties::addShuffle() {
    requireFilter(H5Z_FILTER_SHUFFLE, "shuffle");
    checked<PropertyException>("cannot add the shuffle filter",
                               [&] { return H5Pset_shuffle(id()); });
}

void FilterPipelineProperties::addDeflate(unsigned level) {
    requireFilter(H5Z_FILTER_DEFLATE, "deflate");
    // HDF5 takes levels 0 to 9 and refuses a higher one.
    checked<PropertyException>("cannot add the deflate filter",
                               [&] { return H5Pset_deflate(id(), level); });
}

std::vector<Filter> FilterPipelineProperties::filters() const {
    const int count = checked<PropertyException>("cannot count the filters",
                                                 [&] { return H5Pget_nfilters(id()); });
    std::vector<Filter> result;
    for (unsigned index = 0; index < static_cast<unsigned>(count); ++index) {
        std::array<unsigned, 8> values{};
        // On the way in valueCount is the room in the array; on return it is the number of values
        // the filter has, so it must be reset for each filter.
        std::size_t valueCount = values.size();
        unsigned flags = 0;
        unsigned config = 0;
        const H5Z_filter_t filter = checked<PropertyException>("cannot read a filter", [&] {
            return H5Pget_filter2(id(), index, &flags, &valueCount, values.data(), 0, nullptr,
                                  &config);
        });
        // The returned count can exceed the array. A filter with 20 values reports 20 while only 8
        // were written, so without the limit the copy below would read past the end; values after
        // the eighth are dropped.
        valueCount = std::min(valueCount, values.size());
        result.push_back({filter, std::vector<unsigned>(
                                      values.begin(),
                                      values.begin() + static_cast<std::ptrdiff_t>(valueCount))});
    }
    return result;
}

DataSetCreationProperties::DataSetCreationProperties()
    : FilterPipelineProperties(createList(H5P_DATASET_CREATE)) {}

void DataSetCreationProperties::setChunkRows(std::uint64_t rows) {
    // One dimension, passed as a pointer to HDF5's own size type. HDF5 refuses a chunk of 0 rows,
    // which leaves 0 free to mean "not chunked" in chunkRows.
    const hsize_t chunk = rows;
    checked<PropertyException>("cannot set the chunk size",
                               [&] { return H5Pset_chunk(id(), 1, &chunk); });
}

std::uint64_t DataSetCreationProperties::chunkRows() const {
    // The layout is asked first because H5Pget_chunk fails on a list that is not chunked, which
    // would turn an ordinary answer into an exception.
    if (checked<PropertyException>("cannot read the layout", [&] { return H5Pget_layout(id()); }) !=
        H5D_CHUNKED)
        return 0;
    // Room for the highest rank HDF5 allows, so that a list with more dimensions is read whole and
    // then refused by its rank.
    std::array<hsize_t, H5S_MAX_RANK> chunk{};
    const int rank = checked<PropertyException>("cannot read the chunk size", [&] {
        return H5Pget_chunk(id(), static_cast<int>(chunk.size()), chunk.data());
    });
    if (rank != 1)
        throw PropertyException("the chunks are not one-dimensional");
    return chunk[0];
}

void DataSetCreationProperties::setNoAttributesHint() {
    checked<PropertyException>("cannot set the no-attributes hint",
                               [&] { return H5Pset_dset_no_attrs_hint(id(), true); });
}

bool DataSetCreationProperties::noAttributesHint() const {
    hbool_t hint = false;
    checked<PropertyException>("cannot read the no-attributes hint",
                               [&] { return H5Pget_dset_no_attrs_hint(id(), &hint); });
    return hint;
}

GroupCreationProperties::GroupCreationProperties()
    : FilterPipelineProperties(createList(H5P_GROUP_CREATE)) {}

DataSetAccessProperties::DataSetAccessProperties() : Object(createList(H5P_DATASET_ACCESS)) {}

// A default constructed ChunkCache is all zeros, not HDF5's defaults; to change one value, start
// from what chunkCache returns.
void DataSetAccessProperties::setChunkCache(const ChunkCache& cache) {
    checked<PropertyException>("cannot set the chunk cache", [&] {
        return H5Pset_chunk_cache(id(), cache.hashSlots, cache.bytes, cache.preemption);
    });
}

ChunkCache DataSetAccessProperties::chunkCache() const {
    ChunkCache cache;
    checked<PropertyException>("cannot read the chunk cache", [&] {
        return H5Pget_chunk_cache(id(), &cache.hashSlots, &cache.bytes, &cache.preemption);
    });
    return cache;
}

DataTransferProperties::DataTransferProperties() : Object(createList(H5P_DATASET_XFER)) {}

void DataTransferProperties::setConversionBytes(std::size_t bytes) {
    checked<PropertyException>("cannot set the conversion buffer", [&] {
        // With null pointers HDF5 allocates the conversion and background buffers itself, so no
        // memory has to outlive the list.
        return H5Pset_buffer(id(), bytes, nullptr, nullptr);
    });
}

std::size_t DataTransferProperties::conversionBytes() const {
    // H5Pget_buffer returns the size itself and 0 on failure, so a test for negative results would
    // miss the error. The lock is held until failureText has run, so that the call and its error
    // text stay together.
    const auto lock = lockLibrary();
    const std::size_t bytes = H5Pget_buffer(id(), nullptr, nullptr);
    if (bytes == 0)
        throw PropertyException(failureText("cannot read the conversion buffer"));
    return bytes;
}

std::size_t conversionBytesFor(std::uint64_t rows, std::size_t elementSize) {
    // An element size of 0 counts as 1, which keeps the division below defined.
    const std::size_t element = std::max<std::size_t>(elementSize, 1);
    const std::uint64_t fitting = DataTransferProperties::s_default_conversion_bytes / element;
    // Rows are limited before the multiplication, so a huge row count cannot overflow it. With
    // 100-byte elements 10485 fit: 50 rows give 5000 bytes, a million rows 1048500. For 0 rows, or
    // an element above 1 MiB (fitting is 0), the product is 0 and the size of one element is
    // returned.
    return std::max<std::size_t>(element, std::min(rows, fitting) * element);
}

} // namespace h5
