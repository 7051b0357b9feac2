/*
 * Counts, device by device, the electrodes at infinity and those at raw position 0, and stops at
 * the first device that has two of either kind.
 */
#include "viewer/map/core/globalgrid/PlaceholderElectrodes.h"

#include "electrodegeometry/Electrode.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectElectrode.h"

#include <algorithm>
#include <array>

namespace {

// One value above the limit is enough.
bool isAtInfinity(const std::array<double, 4>& raw) {
    return std::any_of(raw.begin(), raw.end(),
                       [](double value) { return value > Electrode::s_remote_limit; });
}

bool isAtZero(const std::array<double, 4>& raw) {
    return std::all_of(raw.begin(), raw.end(), [](double value) { return value == 0.0; });
}

} // namespace

bool hasMergeablePlaceholders(ProjectFile& project) {
    for (const auto& [deviceId, byNumber] : project.listElectrodesByNumByDevice()) {
        // Counted afresh for each device: one placeholder on each of two devices makes no group.
        int atInfinity = 0;
        int atZero = 0;
        for (const auto& [number, electrodeId] : byNumber) {
            const std::array<double, 4>& raw =
                project.getProjectElectrode(electrodeId)->getRawPosition();
            atInfinity += isAtInfinity(raw) ? 1 : 0;
            atZero += isAtZero(raw) ? 1 : 0;
        }
        // The counts stay apart, so one electrode at infinity plus one at 0 is no group.
        if (atInfinity > 1 || atZero > 1)
            return true;
    }
    return false;
}
