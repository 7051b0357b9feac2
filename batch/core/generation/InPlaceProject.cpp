/*
 * Decides from the gathered paths alone whether the run has a single project as its input; the
 * disk is not consulted.
 */
#include "batch/core/generation/InPlaceProject.h"

#include <algorithm>
#include <filesystem>
#include <vector>

bool isProjectInPlace(const BranchSelections& branches, std::string& projectPath) {
    const std::vector<std::string> gathered = gatheredFilePaths(branches);
    if (gathered.empty()) {
        return false;
    }
    const std::string& reference = gathered.front();
    const bool oneProject = std::filesystem::path(reference).extension() == ".h5" &&
                            std::all_of(gathered.begin(), gathered.end(),
                                        [&](const std::string& path) { return path == reference; });
    // Paths are compared as plain text, so two spellings of one file differ. On failure
    // projectPath keeps its value.
    if (!oneProject || !(projectPath.empty() || projectPath == reference)) {
        return false;
    }
    projectPath = reference;
    return true;
}
