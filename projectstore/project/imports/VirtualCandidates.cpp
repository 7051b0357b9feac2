#include "projectstore/project/imports/VirtualCandidates.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

std::set<std::uint64_t>
startsThatCanPair(const std::set<std::uint64_t>& group,
                  const std::map<std::uint64_t, std::uint64_t>& deviceByStatus,
                  const std::set<std::uint64_t>& startsWithSeries) {
    std::set<std::uint64_t> kept;
    std::set<std::uint64_t> devices;
    for (const std::uint64_t status : group) {
        const std::uint64_t device = deviceByStatus.at(status);
        if (devices.contains(device) || !startsWithSeries.contains(status))
            continue;
        kept.insert(status);
        devices.insert(device);
    }
    return kept;
}

// The starts of `group` whose channels use one of `electrodes`.
std::set<std::uint64_t>
startsUsing(const std::set<std::uint64_t>& electrodes,
            const std::map<std::uint64_t, std::set<std::uint64_t>>& statusesByElectrode,
            const std::set<std::uint64_t>& group) {
    std::set<std::uint64_t> starts;
    for (const std::uint64_t electrode : electrodes) {
        const auto users = statusesByElectrode.find(electrode);
        if (users != statusesByElectrode.end())
            std::ranges::set_intersection(users->second, group,
                                          std::inserter(starts, starts.end()));
    }
    return starts;
}

} // namespace

std::vector<std::set<std::uint64_t>>
virtualOverlapGroups(const std::vector<std::set<std::uint64_t>>& overlapGroups,
                     const std::map<std::uint64_t, std::uint64_t>& deviceByStatus,
                     const std::set<std::uint64_t>& startsWithSeries) {
    std::vector<std::set<std::uint64_t>> groups;
    for (const std::set<std::uint64_t>& group : overlapGroups) {
        std::set<std::uint64_t> kept = startsThatCanPair(group, deviceByStatus, startsWithSeries);
        if (kept.size() >= 2)
            groups.push_back(std::move(kept));
    }
    return groups;
}

std::vector<std::set<std::uint64_t>>
virtualCandidateSets(const std::vector<std::set<std::uint64_t>>& coincidentElectrodes,
                     const std::map<std::uint64_t, std::set<std::uint64_t>>& statusesByElectrode,
                     const std::vector<std::set<std::uint64_t>>& overlapGroups) {
    std::vector<std::set<std::uint64_t>> candidates;
    for (const std::set<std::uint64_t>& electrodes : coincidentElectrodes)
        for (const std::set<std::uint64_t>& group : overlapGroups) {
            std::set<std::uint64_t> starts = startsUsing(electrodes, statusesByElectrode, group);
            if (starts.size() > 1 && std::ranges::find(candidates, starts) == candidates.end())
                candidates.push_back(std::move(starts));
        }
    return candidates;
}
