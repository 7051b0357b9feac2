/*
 * Works out which records a merge copies by following ids: from results to their channels, from
 * channels to electrodes and starts, and from those two to devices. The order matters, since the
 * dependencies are read once from the channel set, which must by then hold both the channels of
 * the results and those asked for directly.
 */
#include "projectstore/project/editing/MergeSelection.h"

#include "signalcore/model/CheckedAccess.h"

#include <limits>

namespace {

constexpr std::uint64_t s_none = std::numeric_limits<std::uint64_t>::max();

void insertId(std::set<std::uint64_t>& ids, std::uint64_t id) {
    if (id != s_none)
        ids.insert(id);
}

void selectResults(const std::set<std::uint64_t>& resultIds, const MergeSourceMaps& source,
                   MergeSelection& selection) {
    for (const std::uint64_t result : resultIds) {
        const auto channels = source.resultChannels.find(result);
        // A result unknown to the source is skipped without an error, unlike an unknown channel,
        // which makes checkedAt throw later.
        if (channels == source.resultChannels.end())
            continue;
        selection.results.insert(result);
        insertId(selection.channels, channels->second.first);
        // For the pair (3, s_none) only channel 3 goes in.
        insertId(selection.channels, channels->second.second);
    }
}

void selectDependencies(const MergeSourceMaps& source, MergeSelection& selection) {
    for (const std::uint64_t channel : selection.channels) {
        for (const std::uint64_t electrode : checkedAt(source.channelElectrodes, channel))
            insertId(selection.electrodes, electrode);
        const auto& [status, index] = checkedAt(source.channelStarts, channel);
        // A channel without a start adds no status here, but its electrodes are already selected.
        if (status != s_none)
            selection.statuses[status].insert(index);
    }
    for (const auto& [status, indices] : selection.statuses)
        insertId(selection.devices, checkedAt(source.statusDevices, status));
    for (const std::uint64_t electrode : selection.electrodes)
        insertId(selection.devices, checkedAt(source.electrodeDevices, electrode));
}

} // namespace

MergeSelection selectForMerge(const std::set<std::uint64_t>& channelIds,
                              const std::set<std::uint64_t>& resultIds,
                              const MergeSourceMaps& source) {
    MergeSelection selection;
    selectResults(resultIds, source, selection);
    for (const std::uint64_t channel : channelIds)
        insertId(selection.channels, channel);
    selectDependencies(source, selection);
    return selection;
}
