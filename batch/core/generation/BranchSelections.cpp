/*
 * Flattens the three branches into a path list or into one map, leaving the branches unchanged.
 */
#include "batch/core/generation/BranchSelections.h"

namespace {

void appendSelections(const FileSelections& branch, FileSelections& merged) {
    for (const auto& [path, selections] : branch) {
        // Indexing creates an empty list for a new path. For a known path the selections go behind
        // those present, duplicates included: one from Current and two from Voltage give three.
        std::vector<Paths>& list = merged[path];
        list.insert(list.end(), selections.begin(), selections.end());
    }
}

} // namespace

std::vector<std::string> gatheredFilePaths(const BranchSelections& branches) {
    std::vector<std::string> paths;
    for (const FileSelections* branch : {&branches.current, &branches.voltage, &branches.result}) {
        for (const auto& entry : *branch) {
            paths.push_back(entry.first);
        }
    }
    return paths;
}

FileSelections mergeSelections(const BranchSelections& branches) {
    FileSelections merged = branches.current;
    appendSelections(branches.voltage, merged);
    appendSelections(branches.result, merged);
    return merged;
}
