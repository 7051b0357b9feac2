#pragma once

#include "platform/h5/CompoundType.h"
#include "platform/h5/Location.h"
#include "projectstore/storage/ChannelRecord.h"
#include "projectstore/storage/IndexedTable.h"
#include "projectstore/storage/IndexedTableFiles.h"

#include <cstdint>
#include <set>
#include <string>

// The cached columns of a channel row: the channel's start and its index there.
struct ids_start_t {
    std::uint64_t ID{};
    std::uint64_t statusID{};
    std::uint64_t channelIndex{};
};

// The table "channels": one row per I or V channel of a start. Its row
// cache holds the start columns of every row.
class ChannelTable : public IndexedTable<ChannelTable, Project_Channel_t, KnownIdSet, ids_start_t> {
public:
    static constexpr std::uint64_t s_current_version = 0;
    static constexpr bool s_shuffled = true;
    static constexpr const char* s_unknown_id_message = "unknown channel id";
    static constexpr const char* s_unknown_version_message = "unknwon channel table version";
    static bool acceptsVersion(std::uint64_t version) { return version == 0; }
    static const h5::CompoundType& recordType() { return s_indexed_channel_type; }
    static const h5::CompoundType& cacheEntryType() { return s_start_view_type; }
    static ids_start_t cacheEntryOf(const Project_Channel_t& channel) {
        return {channel.ID, channel.statusID, channel.channelIndex};
    }

    // A table without a dataset.
    ChannelTable() = default;

    // Appends the channel under a new ID (the record's ID is ignored) and returns the ID.
    std::uint64_t appendChannel(Project_Channel_t channel) { return appendRecord(channel); }
    // Overwrites the row of the channel's ID.
    void writeChannel(const Project_Channel_t& channel) { writeRecord(channel); }
    void deleteChannel(const std::set<std::uint64_t>& ids) { deleteRecords(ids); }
    void deleteChannel(std::uint64_t id) { deleteRecord(id); }

protected:
    using IndexedTable::IndexedTable;

    static const h5::CompoundType s_indexed_channel_type;
    // {"ID", "statusID", "channelIndex"}: the cache and the start lookups.
    static const h5::CompoundType s_start_view_type;

private:
    friend class IndexedTableFiles;
};

ChannelTable createChannelTable(h5::Location& location, const std::string& name);
ChannelTable openChannelTable(const h5::Location& location, const std::string& name);
