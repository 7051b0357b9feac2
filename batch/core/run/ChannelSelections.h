#pragma once

#include "batch/core/generation/BranchSelections.h"

#include <cstdint>
#include <set>

class ProjectFile;

// The channel ids of the checked selections of an in-place run, in key
// order and each list in order: a selection that names its channel gives
// that id; any other gives, for each device of the project that its name
// names, the channel of that device's start and channel number, when the
// project holds one. A name that names no device of the project gives
// nothing; the project's failures (a malformed name, a start that the
// device lacks) pass through.
std::set<std::uint64_t> resolveChannelIds(const ProjectFile& project,
                                          const FileSelections& selections);

// The number of distinct names among all selections.
int countDistinctNames(const FileSelections& selections);

// The number of starts of the project with at least one V channel with
// samples.
int countVStarts(const ProjectFile& project);
