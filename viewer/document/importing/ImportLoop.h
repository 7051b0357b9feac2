#pragma once

#include "commonkit/Language.h"

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <vector>

class ProgressWindow;

// Sets up the window that files are added in: its text "Adding files...",
// bar 0 "File" counting `fileCount` files, bar 1 "Data in file".
void setUpImportWindow(ProgressWindow& window, AppLanguage language, std::size_t fileCount);

// What became of the files of a run.
struct ImportLoopOutcome {
    std::set<std::string> added;
    std::set<std::string> notAdded;
    bool cancelled = false;
};

// Imports the paths in order with importOne (true: added), in a window set
// up by setUpImportWindow: bar 1 starts again for each file and is stepped
// after it (not after a project), bar 0 is stepped once per file. A cancel
// is seen between files: the file being imported is finished first, the
// files after it are left.
ImportLoopOutcome importEach(const std::vector<std::string>& paths, ProgressWindow& window,
                             const std::function<bool(const std::string&)>& importOne);
