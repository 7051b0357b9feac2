#pragma once

#include "setupdialogs/selection/Paths.h"

#include <map>
#include <string>
#include <vector>

// The checked inputs of one branch of the input tree: file path (in byte-wise
// order) to the selections of that file (the file itself, or channels of a
// project), in tree order.
using FileSelections = std::map<std::string, std::vector<Paths>>;
