#include "projectstore/project/ProjectFile.h"
#include "projectstore/project/UndoStep.h"
#include "signalcore/model/CheckedAccess.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// Channel id -> (status id, channel index).
using ChannelStarts = std::map<std::uint64_t, std::pair<std::uint64_t, std::uint64_t>>;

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

} // namespace

void ProjectFile::eraseByStart(const std::set<std::uint64_t>& statusIds) {
    if (statusIds.empty())
        return;
    eraseResultRaw(resultsOfStarts(*m_results, *m_channels, statusIds));
    eraseTimeSeriesByStartRaw(statusIds);
    deleteOrphanedChannels();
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
            unlinked.emplace_back(name, std::move(group));
        }
        m_results->deleteResult(resultIds);
    } catch (...) {
        for (const auto& [name, group] : unlinked)
            undoStep("the erasing of the data group " + name,
                     [&] { m_vector_data->link(group, name); });
        throw;
    }
}

void ProjectFile::eraseTimeSeriesByStartRaw(const std::set<std::uint64_t>& statusIds) {
    for (const std::uint64_t statusId : statusIds)
        if (m_timeseries_ids.contains(statusId))
            removeTimeSeries(statusId);
}
