/*
 * Creates, opens and copies the two per-channel time series tables, one of sample data and one of
 * overload flags, as compressed chunked datasets with one row per sample. Both kinds share their
 * storage options and take their column names from channelMemberNames, so the columns of a data
 * table and an overload table made for the same channels correspond.
 */
#include "projectstore/storage/TimeSeriesFiles.h"

#include "platform/h5/CompoundType.h"
#include "projectstore/storage/ChannelMembers.h"
#include "projectstore/storage/ChunkedDataSet.h"

namespace {

ChunkedDataSetOptions timeSeriesOptions(std::uint64_t nSample, bool noAttributesHint) {
    // Storage is allotted in chunks of 1000 rows, so 2500 samples span three. Shuffling groups
    // bytes of equal significance before deflate, which usually helps numeric data compress.
    return {.chunkRows = 1000,
            .deflateLevel = 9,
            .rows = nSample,
            .noChunkCache = true,
            .noAttributesHint = noAttributesHint,
            .shuffle = true};
}

h5::DataSetAccessProperties noChunkCache() {
    h5::DataSetAccessProperties properties;
    // Zero slots and zero bytes turn HDF5's chunk cache off for this dataset. Open tables then
    // hold no decompressed chunks, but every separate read of a compressed chunk decompresses it
    // again, so many small reads are costly.
    properties.setChunkCache({0, 0, 1.0});
    return properties;
}

h5::CompoundType overloadType(const std::vector<std::uint64_t>& channels) {
    std::vector<std::pair<std::string, h5::DataType>> members;
    for (const std::string& name : channelMemberNames(channels))
        members.emplace_back(name, h5::DataType::boolean());
    return h5::CompoundType::naturallyAligned(members);
}

} // namespace

ChannelDataTable createChannelDataTable(h5::Location& location, const std::string& name,
                                        const std::vector<std::uint64_t>& channels,
                                        std::uint64_t nSample) {
    // The pps column comes first, ahead of the channels in the order that channelMemberNames
    // gives.
    std::vector<std::string> names{"pps"};
    for (const std::string& channel : channelMemberNames(channels))
        names.push_back(channel);
    // The hint is false because an attribute is added just below; the overload table gets none
    // here and passes true.
    ChannelDataTable table(createChunkedDataSet(location, name, ChannelDataTable::rowType(names),
                                                timeSeriesOptions(nSample, false)));
    table.writableDataSet().createAttribute<std::string>("OriginalFile", "");
    return table;
}

ChannelOverloadTable createChannelOverloadTable(h5::Location& location, const std::string& name,
                                                const std::vector<std::uint64_t>& channels,
                                                std::uint64_t nSample) {
    return ChannelOverloadTable(createChunkedDataSet(location, name, overloadType(channels),
                                                     timeSeriesOptions(nSample, true)));
}

ChannelDataTable openChannelDataTable(const h5::Location& location, const std::string& name) {
    return ChannelDataTable(location.dataSet(name, noChunkCache()));
}

ChannelOverloadTable openChannelOverloadTable(const h5::Location& location,
                                              const std::string& name) {
    return ChannelOverloadTable(location.dataSet(name, noChunkCache()));
}

ChannelDataTable copyChannelDataTable(const ChannelDataTable& source, h5::Location& location,
                                      const std::string& name) {
    // The copy is reopened by its new name, so the returned table refers to the copy, not the
    // source, and has its chunk cache off like any opened table.
    location.copyObject(source.dataSet(), name);
    return openChannelDataTable(location, name);
}

ChannelOverloadTable copyChannelOverloadTable(const ChannelOverloadTable& source,
                                              h5::Location& location, const std::string& name) {
    location.copyObject(source.dataSet(), name);
    return openChannelOverloadTable(location, name);
}
