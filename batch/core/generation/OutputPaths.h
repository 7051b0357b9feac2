#pragma once

#include "batch/core/UserPrompt.h"
#include "batch/core/generation/BranchSelections.h"
#include "batch/core/startup/BatchSession.h"

#include <optional>
#include <string>

// The text of the project path box completed: a text without extension
// gets ".h5".
std::string completeProjectPath(const std::string& text);
// Whether the text names a project file: its extension is exactly ".h5".
bool isValidProjectPath(const std::string& text);
// The log of a project: its path with the extension ".log".
std::string logPathOf(const std::string& projectPath);

// Where a run writes: the project it processes or generates, and its log.
struct OutputPaths {
    std::string editText; // the completed text, for the project path box
    std::string project;
    std::string log; // named after the project, also when it was numbered
};

// The output paths of the project path box's text. An invalid path is told
// to the user ("Dornel path file is not valid") and gives no paths. When a
// project exists at the path and the checked inputs are not that project
// alone, the output is numbered beside it ("survey_1.h5", "survey_2.h5",
// ...) so that no existing file and no input is overwritten.
std::optional<OutputPaths> prepareOutputPaths(const std::string& editText,
                                              const BranchSelections& branches,
                                              const BatchSession& session, UserPrompt& prompt);
