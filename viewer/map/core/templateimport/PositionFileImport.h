#pragma once

#include "commonkit/Language.h"

#include <filesystem>
#include <memory>
#include <string>

class ProgressCallback;
class ProgressWindow;
class ProjectFile;

// Applies the position template at the path to the project, the light or
// the complete one as the file's header says, all or nothing. False when
// nothing was applied because the progress was cancelled or the file holds
// nothing to apply. The errors of the templates pass through, the project
// then unchanged.
bool importPositionFile(const std::shared_ptr<ProjectFile>& project,
                        const std::filesystem::path& path, ProgressCallback& progress,
                        AppLanguage language);

// How the loading of a position file ended.
struct PositionFileLoading {
    bool cancelled = false;
    // The text of the error that stopped it (logged on the error stream);
    // empty when there was none.
    std::string error;
};

// The work of the progress window that loads a position file: the import
// over the window's bar 0, then OnFinish with cancelledResult when the user
// cancelled, doneResult otherwise. No exception leaves it.
PositionFileLoading loadPositionFile(const std::shared_ptr<ProjectFile>& project,
                                     const std::filesystem::path& path, ProgressWindow& window,
                                     AppLanguage language);
