#pragma once

#include "batch/core/generation/ProjectGenerator.h"

#include <memory>
#include <string>

class ProjectFile;
class QWidget;

// A generation and the project it made (null when none was made).
struct GenerationOutcome {
    GeneratedProject generated;
    std::shared_ptr<ProjectFile> project;
};

// Generates the project in a modal busy window over the parent ("Please
// wait...", a file bar and a detail bar, Cancel). The exceptions of the
// generation pass through, a cancelled one as "Cancel generate project".
GenerationOutcome generateInBusyWindow(const BatchSession& session, const std::string& projectPath,
                                       const BranchSelections& branches, QWidget* parent);
