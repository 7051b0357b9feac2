/*
 * Answers lookups over the channel rows by reading just the columns that a question needs and
 * folding them into maps in one pass. Each view pairs a small struct with a compound type naming
 * the same columns, and the struct's offsets and size must agree with that compound. The start
 * lookups go through startColumns, which picks the row cache or the file; the kind and electrode
 * lookups go through readColumns. No map is kept between calls, so each call scans the rows again.
 */
#include "projectstore/storage/ChannelTable.h"

#include <cstddef>

namespace {

// The electrode columns of a channel row.
struct ids_electrodes_t {
    std::uint64_t ID{};
    std::uint64_t statusID{};
    std::uint64_t AID{};
    std::uint64_t BID{};
    std::uint64_t MID{};
    std::uint64_t NID{};
};

// The kind columns of a channel row.
struct ids_kind_t {
    std::uint64_t ID{};
    std::uint64_t statusID{};
    Channel_Data_t type{};
};

// Every row of the dataset through a view of some of its columns.
template <class View>
std::vector<View> readColumns(const h5::DataSet& dataSet, const h5::CompoundType& view) {
    // A single read spans the whole table. View and `view` must describe the same layout, because
    // the rows land directly in the returned vector's elements.
    return dataSet.read<View>(0, dataSet.rows(), view);
}

// The order A, B, M, N is part of what getUsedElectrodes returns: callers tell the electrodes
// apart by position alone.
std::array<std::uint64_t, 4> electrodesOf(const ids_electrodes_t& row) {
    return {row.AID, row.BID, row.MID, row.NID};
}

} // namespace

const h5::CompoundType ChannelTable::s_indexed_channel_type = createChannelType();

// This compound serves both as cacheEntryType and as the file view, so its offsets must follow
// ids_start_t, whichever source the rows come from.
const h5::CompoundType ChannelTable::s_start_view_type(
    {{"ID", h5::DataType::uint64(), offsetof(ids_start_t, ID)},
     {"statusID", h5::DataType::uint64(), offsetof(ids_start_t, statusID)},
     {"channelIndex", h5::DataType::uint64(), offsetof(ids_start_t, channelIndex)}},
    sizeof(ids_start_t));

const h5::CompoundType ChannelTable::s_electrodes_view_type(
    {{"ID", h5::DataType::uint64(), offsetof(ids_electrodes_t, ID)},
     {"statusID", h5::DataType::uint64(), offsetof(ids_electrodes_t, statusID)},
     {"AID", h5::DataType::uint64(), offsetof(ids_electrodes_t, AID)},
     {"BID", h5::DataType::uint64(), offsetof(ids_electrodes_t, BID)},
     {"MID", h5::DataType::uint64(), offsetof(ids_electrodes_t, MID)},
     {"NID", h5::DataType::uint64(), offsetof(ids_electrodes_t, NID)}},
    sizeof(ids_electrodes_t));

// The kind sits at offset 16 and the struct is padded from 17 to 24 bytes. Passing sizeof rather
// than the sum of the members keeps successive rows in step with the elements of the vector.
const h5::CompoundType ChannelTable::s_kind_view_type(
    {{"ID", h5::DataType::uint64(), offsetof(ids_kind_t, ID)},
     {"statusID", h5::DataType::uint64(), offsetof(ids_kind_t, statusID)},
     {"type", h5::DataType::uint8(), offsetof(ids_kind_t, type)}},
    sizeof(ids_kind_t));

// Reads go by row position, so getIdIndex first turns the ID into one. The file is read even when
// caching is on, since a cache entry lacks the electrodes and settings. front() relies on exactly
// one row being asked for.
Project_Channel_t ChannelTable::getChannel(std::uint64_t id) const {
    return dataSet().read<Project_Channel_t>(getIdIndex(id), 1, recordType()).front();
}

// Both branches give the same three columns in row order, so callers need not know which one ran.
// The rows are returned by value, and the temporary lives for the whole of a caller's range loop.
std::vector<ids_start_t> ChannelTable::startColumns() const {
    if (isCaching())
        return cacheEntries();
    return readColumns<ids_start_t>(dataSet(), s_start_view_type);
}

std::map<std::uint64_t, std::map<std::uint64_t, std::uint64_t>> ChannelTable::getByStatus() const {
    std::map<std::uint64_t, std::map<std::uint64_t, std::uint64_t>> byStatus;
    // try_emplace leaves an existing entry alone, which is how the smaller ID wins: rows 10 and
    // 12, both of status 3 and index 0, give {3: {0: 10}}. A status without channels gets no key
    // at all.
    for (const ids_start_t& row : startColumns())
        byStatus[row.statusID].try_emplace(row.channelIndex, row.ID);
    return byStatus;
}

std::map<std::uint64_t, std::uint64_t> ChannelTable::getByStatus(std::uint64_t statusID) const {
    std::map<std::uint64_t, std::uint64_t> byIndex;
    // Every row is visited even for one start, so a caller that needs many starts does less work
    // with the overload that maps them all in one pass.
    for (const ids_start_t& row : startColumns()) {
        if (row.statusID == statusID)
            byIndex.try_emplace(row.channelIndex, row.ID);
    }
    return byIndex;
}

std::map<std::uint64_t, std::pair<std::uint64_t, std::uint64_t>>
ChannelTable::getIdToStatusId() const {
    std::map<std::uint64_t, std::pair<std::uint64_t, std::uint64_t>> starts;
    for (const ids_start_t& row : startColumns())
        starts.emplace(row.ID, std::pair(row.statusID, row.channelIndex));
    return starts;
}

std::map<std::uint64_t, std::map<std::uint64_t, Channel_Data_t>>
ChannelTable::getByStatusType() const {
    // The inner key is the channel ID, not the index, so two channels of a start that share an
    // index both appear here, unlike in getByStatus.
    std::map<std::uint64_t, std::map<std::uint64_t, Channel_Data_t>> byStatus;
    for (const ids_kind_t& row : readColumns<ids_kind_t>(dataSet(), s_kind_view_type))
        byStatus[row.statusID].emplace(row.ID, row.type);
    return byStatus;
}

std::map<std::uint64_t, Channel_Data_t> ChannelTable::getTypes() const {
    std::map<std::uint64_t, Channel_Data_t> types;
    for (const ids_kind_t& row : readColumns<ids_kind_t>(dataSet(), s_kind_view_type))
        types.emplace(row.ID, row.type);
    return types;
}

// The view does not carry ABUsed or MNUsed, so the four IDs are listed whatever those flags say.
std::map<std::uint64_t, std::array<std::uint64_t, 4>> ChannelTable::getUsedElectrodes() const {
    std::map<std::uint64_t, std::array<std::uint64_t, 4>> used;
    for (const ids_electrodes_t& row :
         readColumns<ids_electrodes_t>(dataSet(), s_electrodes_view_type))
        used.emplace(row.ID, electrodesOf(row));
    return used;
}

std::map<std::uint64_t, std::set<std::uint64_t>> ChannelTable::getIdByElectrode() const {
    std::map<std::uint64_t, std::set<std::uint64_t>> channels;
    for (const ids_electrodes_t& row :
         readColumns<ids_electrodes_t>(dataSet(), s_electrodes_view_type)) {
        // The set absorbs an electrode used twice in one row: channel 7 with A=1, B=2, M=2, N=3 is
        // entered once under each of 1, 2 and 3.
        for (const std::uint64_t electrode : electrodesOf(row))
            channels[electrode].insert(row.ID);
    }
    return channels;
}

std::map<std::uint64_t, std::set<std::uint64_t>> ChannelTable::getStatusbyUsedElectrodes() const {
    std::map<std::uint64_t, std::set<std::uint64_t>> statuses;
    for (const ids_electrodes_t& row :
         readColumns<ids_electrodes_t>(dataSet(), s_electrodes_view_type)) {
        // Several channels of one start often share an electrode; channels 7 and 8 of status 3 on
        // electrode 2 leave just {2: {3}}.
        for (const std::uint64_t electrode : electrodesOf(row))
            statuses[electrode].insert(row.statusID);
    }
    return statuses;
}

ChannelTable createChannelTable(h5::Location& location, const std::string& name) {
    return IndexedTableFiles::create<ChannelTable>(location, name);
}

ChannelTable openChannelTable(const h5::Location& location, const std::string& name) {
    return IndexedTableFiles::open<ChannelTable>(location, name);
}
