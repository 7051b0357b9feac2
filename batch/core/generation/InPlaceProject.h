#pragma once

#include "batch/core/generation/BranchSelections.h"

#include <string>

// Whether a run can work on an existing project without generating one:
// every checked input is one and the same project file (extension exactly
// ".h5"), and the project path is empty or that file. The project path is
// then set to it. No checked input, an input that is not a project, two
// projects or another output path give false.
bool isProjectInPlace(const BranchSelections& branches, std::string& projectPath);
