#pragma once

#include <cstdint>
#include <functional>
#include <set>

class ProjectFile;

// The electrodes that no channel's quadrupole uses.
std::set<std::uint64_t> unusedElectrodes(const ProjectFile& project);

// The clean-up of the positions window: as it closes, the electrodes that
// no channel uses go, those it made (added, or left behind by an import or
// an edit) without asking. The project can only delete every unused
// electrode at once, so when some of them were already unused as the window
// opened, the user decides: confirm (given how many of them there are)
// returns true to delete them all, false to delete none.
class ElectrodeCleanup {
public:
    using Confirm = std::function<bool(std::size_t unusedBeforeCount)>;

    // Notes the electrodes that no channel uses as the window opens.
    explicit ElectrodeCleanup(const ProjectFile& project);

    // True when electrodes were deleted.
    bool run(ProjectFile& project, const Confirm& confirm) const;

private:
    std::set<std::uint64_t> m_unusedAtOpening;
};
