#pragma once

#include "platform/h5/CompoundType.h"
#include "platform/h5/Location.h"
#include "projectstore/storage/ChannelRecord.h"
#include "projectstore/storage/IndexedTable.h"
#include "projectstore/storage/IndexedTableFiles.h"

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The cached columns of a channel row: the channel's start and its index there.
struct ids_start_t {
    std::uint64_t ID{};
    std::uint64_t statusID{};
    std::uint64_t channelIndex{};
};

// The table "channels": one row per I or V channel of a start. Its row
// cache holds the start columns of every row.
//
// The start maps are answered from the cache when it is on, else from the
// start columns read from the file; the kind and electrode maps always read
// their columns from the file. Every map walks the rows in row order, that
// is in ascending channel ID.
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

    // The whole record of a channel, read from the file.
    Project_Channel_t getChannel(std::uint64_t id) const;

    // Status ID -> (channel index -> channel ID). Of two channels of one
    // start with the same index, the smaller ID is kept.
    std::map<std::uint64_t, std::map<std::uint64_t, std::uint64_t>> getByStatus() const;
    // Channel index -> channel ID for the channels of one start (the same
    // rule for a repeated index); empty for a start without channels.
    std::map<std::uint64_t, std::uint64_t> getByStatus(std::uint64_t statusID) const;
    // Channel ID -> (status ID, channel index).
    std::map<std::uint64_t, std::pair<std::uint64_t, std::uint64_t>> getIdToStatusId() const;

    // Status ID -> (channel ID -> kind).
    std::map<std::uint64_t, std::map<std::uint64_t, Channel_Data_t>> getByStatusType() const;
    // Channel ID -> kind.
    std::map<std::uint64_t, Channel_Data_t> getTypes() const;

    // Channel ID -> its electrode IDs A, B, M, N, as stored.
    std::map<std::uint64_t, std::array<std::uint64_t, 4>> getUsedElectrodes() const;
    // Electrode ID -> the channels that use it (as A, B, M or N).
    std::map<std::uint64_t, std::set<std::uint64_t>> getIdByElectrode() const;
    // Electrode ID -> the statuses whose channels use it.
    std::map<std::uint64_t, std::set<std::uint64_t>> getStatusbyUsedElectrodes() const;

protected:
    using IndexedTable::IndexedTable;

    static const h5::CompoundType s_indexed_channel_type;
    // {"ID", "statusID", "channelIndex"}: the cache and the start lookups.
    static const h5::CompoundType s_start_view_type;
    // {"ID", "statusID", "AID", "BID", "MID", "NID"}: the electrode lookups.
    static const h5::CompoundType s_electrodes_view_type;
    // {"ID", "statusID", "type"}: the kind lookups.
    static const h5::CompoundType s_kind_view_type;

private:
    friend class IndexedTableFiles;

    // The start columns of every row: the cache when it is on, else read.
    std::vector<ids_start_t> startColumns() const;
};

ChannelTable createChannelTable(h5::Location& location, const std::string& name);
ChannelTable openChannelTable(const h5::Location& location, const std::string& name);
