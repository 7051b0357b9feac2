/*
 * Deletes records that nothing needs any more, from channels down to devices.
 * deleteOrphanedChannels starts the chain: a channel goes when it has no samples and no result
 * uses it, which may free electrodes and starts, and these in turn devices. Each step reads the
 * tables again after the one before has deleted its rows, so the order decides what is found. None
 * of these methods commits; that is left to the caller.
 */
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/storage/TimeSeriesFiles.h"

#include <algorithm>
#include <iterator>

namespace {

// The ids of `known` that `referenced` lacks.
std::set<std::uint64_t> unreferenced(const std::set<std::uint64_t>& known,
                                     const std::set<std::uint64_t>& referenced) {
    std::set<std::uint64_t> ids;
    // Needs both ranges sorted, which std::set ensures. Ids found only in `referenced` have no
    // effect: known {1, 2, 3} and referenced {2, 9} give {1, 3}.
    std::ranges::set_difference(known, referenced, std::inserter(ids, ids.end()));
    return ids;
}

template <class Map> std::set<std::uint64_t> valuesOf(const Map& map) {
    std::set<std::uint64_t> values;
    for (const auto& [key, value] : map)
        values.insert(value);
    return values;
}

// Channel id -> (status id, channel index).
using ChannelStarts = std::map<std::uint64_t, std::pair<std::uint64_t, std::uint64_t>>;

// Status id -> the channel indices that its "data" holds, for the statuses
// of the channels that have a time series.
std::map<std::uint64_t, std::set<std::uint64_t>>
storedChannels(const ChannelStarts& channels, const std::set<std::uint64_t>& timeseriesIds,
               const h5::Group& timeseries) {
    std::map<std::uint64_t, std::set<std::uint64_t>> stored;
    for (const auto& [channel, start] : channels) {
        const std::uint64_t statusId = start.first;
        // Channels of one start share its table, so the second test opens each table just once.
        if (timeseriesIds.contains(statusId) && !stored.contains(statusId))
            stored[statusId] =
                openChannelDataTable(timeseries.group(std::to_string(statusId)), "data")
                    .getNchannel();
    }
    return stored;
}

// Every channel, of whatever index, that has no samples: its status has no
// time series, or the start's "data" lacks its index.
std::set<std::uint64_t> channelsWithoutSamples(const ChannelStarts& channels,
                                               const std::set<std::uint64_t>& timeseriesIds,
                                               const h5::Group& timeseries) {
    const auto stored = storedChannels(channels, timeseriesIds, timeseries);
    std::set<std::uint64_t> without;
    for (const auto& [channel, start] : channels) {
        const auto samples = stored.find(start.first);
        // If the data of start 4 holds indices 0 and 1, a channel with index 2 there is reported,
        // as is any channel of a start without a time series.
        if (samples == stored.end() || !samples->second.contains(start.second))
            without.insert(channel);
    }
    return without;
}

std::set<std::uint64_t> channelsOfResults(const ResultTable& results) {
    std::set<std::uint64_t> used;
    for (const auto& [result, vAndI] : results.getIdToChansId()) {
        used.insert(vAndI.first);
        // May be the all-ones id of a result without a current channel, which does no harm as it
        // is only subtracted from the known ids.
        used.insert(vAndI.second);
    }
    return used;
}

} // namespace

void ProjectFile::deleteOrphanedChannels() {
    const std::set<std::uint64_t> orphans = unreferenced(
        channelsWithoutSamples(m_channels->getIdToStatusId(), m_timeseries_ids, m_timeseries),
        channelsOfResults(*m_results));
    m_channels->deleteChannel(orphans);
    // Must come before deleteOrphanedStatus, which ends by deleting devices: a device still named
    // by an unused electrode would be kept.
    deleteOrphanedElectrodes();
    deleteOrphanedStatus();
}

void ProjectFile::deleteOrphanedElectrodes() {
    std::set<std::uint64_t> used;
    // A single channel using an electrode in any role is enough to keep it.
    for (const auto& [channel, electrodes] : m_channels->getUsedElectrodes())
        used.insert(electrodes.begin(), electrodes.end());
    m_electrodes->deleteElectrode(unreferenced(m_electrodes->getKnownIds(), used));
}

void ProjectFile::deleteOrphanedStatus() {
    std::set<std::uint64_t> owning;
    for (const auto& [channel, start] : m_channels->getIdToStatusId())
        owning.insert(start.first);
    m_statuses->deleteStatus(unreferenced(m_statuses->getKnownIds(), owning));
    deleteOrphanedDevices();
}

void ProjectFile::deleteOrphanedDevices() {
    // A device stays while a start or an electrode names it, so one with electrodes but no starts
    // is kept.
    std::set<std::uint64_t> referenced = valuesOf(m_statuses->getDeviceByStatus());
    referenced.merge(valuesOf(m_electrodes->getIdToDeviceId()));
    m_devices->deleteDevice(unreferenced(m_devices->getKnownIds(), referenced));
}
