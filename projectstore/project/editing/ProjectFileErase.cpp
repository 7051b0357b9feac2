/*
 * Erases results and time series chosen by channel, start, device or result, and also the global
 * origin and orientation. The public methods that erase records share one sequence: Raw helpers
 * remove the results, the samples or both, then deleteOrphanedChannels clears channels that are no
 * longer needed, and commitChange ends the operation. The Raw helpers do not commit, so several
 * can take part in one change. An exception from a helper skips the steps after it, the commit
 * included.
 */
#include "projectstore/project/editing/StartSeriesColumns.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/imports/UndoStep.h"
#include "signalcore/model/CheckedAccess.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// Channel id -> (status id, channel index).
using ChannelStarts = std::map<std::uint64_t, std::pair<std::uint64_t, std::uint64_t>>;

// A channel missing from the map makes checkedAt throw; the callers select results before erasing
// any, so that failure comes before the first removal.
bool recordedIn(const ChannelStarts& channels, std::uint64_t channel,
                const std::set<std::uint64_t>& statusIds) {
    return statusIds.contains(checkedAt(channels, channel).first);
}

// The results whose V channel or I channel was recorded in one of the
// starts. A result computed from its V channel alone has no I channel to
// look up.
std::set<std::uint64_t> resultsOfStarts(const ResultTable& results, const ChannelTable& channels,
                                        const std::set<std::uint64_t>& statusIds) {
    const ChannelStarts starts = channels.getIdToStatusId();
    std::set<std::uint64_t> selected;
    for (const auto& [iChannel, byVChannel] : results.getChansIdToId())
        for (const auto& [vChannel, resultIds] : byVChannel)
            if (recordedIn(starts, vChannel, statusIds) ||
                (iChannel != ResultTable::s_no_i_channel &&
                 recordedIn(starts, iChannel, statusIds)))
                selected.insert(resultIds.begin(), resultIds.end());
    return selected;
}

// The results whose V channel or I channel is one of the channels.
std::set<std::uint64_t> resultsOfChannels(const ResultTable& results,
                                          const std::set<std::uint64_t>& channelIds) {
    std::set<std::uint64_t> selected;
    for (const auto& [iChannel, byVChannel] : results.getChansIdToId())
        for (const auto& [vChannel, resultIds] : byVChannel)
            if (channelIds.contains(vChannel) || channelIds.contains(iChannel))
                selected.insert(resultIds.begin(), resultIds.end());
    return selected;
}

// Status id -> the channel indices of the channels recorded in it.
std::map<std::uint64_t, std::set<std::uint64_t>>
indicesByStart(const ChannelTable& channels, const std::set<std::uint64_t>& channelIds) {
    const ChannelStarts starts = channels.getIdToStatusId();
    std::map<std::uint64_t, std::set<std::uint64_t>> indices;
    // An id that the channel table does not hold is passed over. Channels 21 and 22 at indices 1
    // and 4 of start 6 give {6: {1, 4}}.
    for (const std::uint64_t channelId : channelIds)
        if (const auto start = starts.find(channelId); start != starts.end())
            indices[start->second.first].insert(start->second.second);
    return indices;
}

std::set<std::uint64_t> withoutErased(const std::set<std::uint64_t>& present,
                                      const std::set<std::uint64_t>& erased) {
    std::set<std::uint64_t> kept;
    // The algorithm needs both inputs sorted, which std::set gives. Present {0, 1, 2} without {1,
    // 5} leaves {0, 2}; the 5 is ignored.
    std::set_difference(present.begin(), present.end(), erased.begin(), erased.end(),
                        std::inserter(kept, kept.end()));
    return kept;
}

} // namespace

void ProjectFile::eraseByChannel(const std::set<std::uint64_t>& channelIds) {
    if (channelIds.empty())
        return;
    eraseResultRaw(resultsOfChannels(*m_results, channelIds));
    // This step reads each channel's start and index from the channel table, so the orphan
    // clean-up, which can delete those rows, has to come after it.
    eraseTimeSeriesByChannelRaw(channelIds);
    deleteOrphanedChannels();
    commitChange();
}

void ProjectFile::eraseByChannel(std::uint64_t channelId) {
    eraseByChannel(std::set<std::uint64_t>{channelId});
}

void ProjectFile::eraseByDevice(const std::set<std::uint64_t>& deviceIds) {
    if (deviceIds.empty())
        return;
    // Both the results and the series are chosen by these starts. With no start found, nothing is
    // erased by them, yet the clean-up and the commit still run.
    const std::set<std::uint64_t> starts = startsOfDevices(deviceIds);
    eraseResultRaw(resultsOfStarts(*m_results, *m_channels, starts));
    eraseTimeSeriesByStartRaw(starts);
    deleteOrphanedChannels();
    commitChange();
}

void ProjectFile::eraseByDevice(std::uint64_t deviceId) {
    eraseByDevice(std::set<std::uint64_t>{deviceId});
}

// An unknown id throws before anything is removed, and then neither the clean-up nor the commit
// runs. An empty set erases no result but still goes through both.
void ProjectFile::eraseResult(const std::set<std::uint64_t>& resultIds) {
    eraseResultRaw(resultIds);
    deleteOrphanedChannels();
    commitChange();
}

void ProjectFile::eraseResult(std::uint64_t resultId) {
    eraseResult(std::set<std::uint64_t>{resultId});
}

// Takes only the samples; results computed from these channels are kept, in contrast to
// eraseByChannel.
void ProjectFile::eraseTimeSeriesByChannel(const std::set<std::uint64_t>& channelIds) {
    eraseTimeSeriesByChannelRaw(channelIds);
    deleteOrphanedChannels();
    commitChange();
}

void ProjectFile::eraseTimeSeriesByChannel(std::uint64_t channelId) {
    eraseTimeSeriesByChannel(std::set<std::uint64_t>{channelId});
}

void ProjectFile::eraseTimeSeriesByStart(const std::set<std::uint64_t>& statusIds) {
    eraseTimeSeriesByStartRaw(statusIds);
    deleteOrphanedChannels();
    commitChange();
}

void ProjectFile::eraseTimeSeriesByStart(std::uint64_t statusId) {
    eraseTimeSeriesByStart(std::set<std::uint64_t>{statusId});
}

void ProjectFile::eraseTimeSeriesByDevice(const std::set<std::uint64_t>& deviceIds) {
    eraseTimeSeriesByDeviceRaw(deviceIds);
    deleteOrphanedChannels();
    commitChange();
}

void ProjectFile::eraseTimeSeriesByDevice(std::uint64_t deviceId) {
    eraseTimeSeriesByDevice(std::set<std::uint64_t>{deviceId});
}

void ProjectFile::eraseGlobal() {
    if (!m_has_global)
        return;
    for (const char* name : {"origin", "orientation"})
        if (m_global.hasAttribute(name))
            m_global.deleteAttribute(name);
    // The members mirror the attributes and are reset only after the removal, so a removal that
    // throws leaves them as they were.
    m_has_global = false;
    m_global_origin = GeographicPoint();
    m_global_orientation = 0.0;
    commitChange();
}

void ProjectFile::eraseByStart(const std::set<std::uint64_t>& statusIds) {
    if (statusIds.empty())
        return;
    // The results have to be found before the clean-up, because resultsOfStarts gets each
    // channel's start from the channel table.
    eraseResultRaw(resultsOfStarts(*m_results, *m_channels, statusIds));
    eraseTimeSeriesByStartRaw(statusIds);
    deleteOrphanedChannels();
    commitChange();
}

void ProjectFile::eraseByStart(std::uint64_t statusId) {
    eraseByStart(std::set<std::uint64_t>{statusId});
}

// A data group whose link is removed stays whole while it is open, so the
// groups are kept open until the rows are deleted: when anything fails, each
// is linked again under its name and the results are as they were.
void ProjectFile::eraseResultRaw(const std::set<std::uint64_t>& resultIds) {
    if (resultIds.empty())
        return;
    // Every id is checked before the first unlink, so one unknown id among many leaves all the
    // results in place.
    for (const std::uint64_t id : resultIds)
        if (!m_results->isKnownId(id))
            throw std::out_of_range(ResultTable::s_unknown_id_message);
    std::vector<std::pair<std::string, h5::Group>> unlinked;
    try {
        for (const std::uint64_t id : resultIds) {
            const std::string name = std::to_string(id);
            if (!m_vector_data->exists(name))
                continue;
            h5::Group group = m_vector_data->group(name);
            m_vector_data->unlink(name);
            // Noted only after the unlink went through, so the handler links again just the groups
            // that lost their link.
            unlinked.emplace_back(name, std::move(group));
        }
        m_results->deleteResult(resultIds);
    } catch (...) {
        for (const auto& nameAndGroup : unlinked)
            undoStep("the erasing of the data group " + nameAndGroup.first,
                     [&] { m_vector_data->link(nameAndGroup.second, nameAndGroup.first); });
        // The original error goes on to the caller, which thereby does not reach commitChange.
        throw;
    }
}

// Starts without a series are skipped. The argument must not be m_timeseries_ids itself, since
// removeTimeSeries takes ids out of that set during the loop.
void ProjectFile::eraseTimeSeriesByStartRaw(const std::set<std::uint64_t>& statusIds) {
    for (const std::uint64_t statusId : statusIds)
        if (m_timeseries_ids.contains(statusId))
            removeTimeSeries(statusId);
}

void ProjectFile::eraseTimeSeriesByDeviceRaw(const std::set<std::uint64_t>& deviceIds) {
    if (!deviceIds.empty())
        eraseTimeSeriesByStartRaw(startsOfDevices(deviceIds));
}

// A start left with no channel loses its whole time series; one that keeps
// some is rewritten without the others. Channels named without a column in
// "data" change nothing.
void ProjectFile::eraseTimeSeriesByChannelRaw(const std::set<std::uint64_t>& channelIds) {
    for (const auto& [statusId, erased] : indicesByStart(*m_channels, channelIds)) {
        if (!m_timeseries_ids.contains(statusId))
            continue;
        const std::set<std::uint64_t> present = getDataTable(statusId)->getNchannel();
        // With columns {0, 1, 2}, erasing {1} rewrites the start with {0, 2}, erasing all three
        // removes the series, and erasing {5} keeps three of three and writes nothing.
        const std::set<std::uint64_t> kept = withoutErased(present, erased);
        if (kept.empty())
            removeTimeSeries(statusId);
        else if (kept.size() < present.size())
            keepColumns(statusId, kept);
    }
}

// The new datasets are written beside the old ones, which stay in place
// until the new ones are whole.
void ProjectFile::keepColumns(std::uint64_t statusId, const std::set<std::uint64_t>& kept) {
    const std::shared_ptr<const ChannelDataTable> data = getDataTable(statusId);
    const std::shared_ptr<const ChannelOverloadTable> overload = getOverloadTable(statusId);
    // The lambda writes under the names it is handed and borrows data, overload and kept by
    // reference, so these must live until writeStartSeries returns.
    writeStartSeries(statusId, [&](h5::Group& start, const std::string& dataName,
                                   const std::string& overloadName) {
        copySeriesColumns(start, dataName, overloadName, {{*data, *overload, kept}},
                          data->getNsample(), overload->getNsample());
    });
}

std::set<std::uint64_t>
ProjectFile::startsOfDevices(const std::set<std::uint64_t>& deviceIds) const {
    std::set<std::uint64_t> starts;
    // The map runs from status to device, so finding a device's starts takes a pass over all of
    // it; an unknown device matches nothing and raises no error.
    for (const auto& [statusId, deviceId] : m_statuses->getDeviceByStatus())
        if (deviceIds.contains(deviceId))
            starts.insert(statusId);
    return starts;
}
