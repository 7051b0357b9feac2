/*
 * Compares the electrodes unused at opening with those unused at closing, and asks only when the
 * two sets overlap.
 */
#include "viewer/map/core/plots/ElectrodeCleanup.h"

#include "projectstore/project/file/ProjectFile.h"

#include <algorithm>

std::set<std::uint64_t> unusedElectrodes(const ProjectFile& project) {
    std::set<std::uint64_t> unused;
    for (const auto& [electrodeId, users] : project.listChansByElectrode()) {
        if (users.empty())
            unused.insert(electrodeId);
    }
    return unused;
}

ElectrodeCleanup::ElectrodeCleanup(const ProjectFile& project)
    : m_unusedAtOpening(unusedElectrodes(project)) {}

bool ElectrodeCleanup::run(ProjectFile& project, const Confirm& confirm) const {
    const std::set<std::uint64_t> unused = unusedElectrodes(project);
    if (unused.empty())
        return false;
    // Only electrodes unused at both times count: with {3, 5} at opening and {5, 9} now, the user
    // is asked about one, though both 5 and 9 would go.
    const auto unusedBefore = static_cast<std::size_t>(
        std::count_if(unused.begin(), unused.end(),
                      [this](std::uint64_t id) { return m_unusedAtOpening.contains(id); }));
    if (unusedBefore > 0 && !confirm(unusedBefore))
        return false;
    project.cleanupElectrodes();
    return true;
}
