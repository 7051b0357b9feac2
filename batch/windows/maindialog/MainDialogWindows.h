#pragma once

#include "batch/core/generation/BranchSelections.h"
#include "setupdialogs/configuration/ProcessingSetup.h"

#include <memory>
#include <optional>
#include <string>

class ProjectFile;
class QWidget;

// What COMPUTE hands to the run window.
struct RunRequest {
    std::shared_ptr<ProjectFile> project;
    // The project actually opened or generated: the run names its BINX file
    // and its log after it.
    std::string projectPath;
    // The checked I and V selections of a run on an existing project; none
    // for a generated project, whose channels are all processed.
    std::optional<BranchSelections> inPlaceSelections;
    const ProcessingSetup& setup;
};

// The modeless settings dialog of the main dialog.
class SettingsWindow {
public:
    virtual ~SettingsWindow() = default;

    virtual QWidget& widget() = 0;
    // Copies the dialog's controls into the setup it edits.
    virtual void applyControls() = 0;
};

// The windows that the main dialog opens; the program gives its run window
// and settings dialog, the tests their stand-ins.
class MainDialogWindows {
public:
    virtual ~MainDialogWindows() = default;

    // Shows the run window over the request and returns once it has closed.
    virtual void runModally(const RunRequest& request, QWidget& parent) = 0;
    // The settings dialog over the setup (which outlives it); null when it
    // cannot be made.
    virtual std::unique_ptr<SettingsWindow> createSettings(ProcessingSetup& setup,
                                                           QWidget& parent) = 0;
};
