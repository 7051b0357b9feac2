#pragma once

#include "batch/core/FileSelections.h"

#include <string>
#include <vector>

// The checked inputs of the three branches of the input tree.
struct BranchSelections {
    FileSelections current{};
    FileSelections voltage{};
    FileSelections result{};
};

// The file path of every selection, in the order Current, Voltage, Result,
// each branch in the order of its paths; a path checked in several
// branches is listed once per branch.
std::vector<std::string> gatheredFilePaths(const BranchSelections& branches);

// One map of the three: the Current branch, then the selections of the
// Voltage branch appended path by path, then those of the Result branch.
FileSelections mergeSelections(const BranchSelections& branches);
