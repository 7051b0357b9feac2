#pragma once

#include "commonkit/Language.h"
#include "viewer/shell/core/ports/ViewerPrompt.h"

#include <set>
#include <string>

// The summary that adding files shows once its window has closed.

// "File not added : " and a line "\t - <path>" for each path, in order; empty
// for no path.
std::string notAddedBlock(AppLanguage language, const std::set<std::string>& paths);

// The same under the title "Added files".
std::string addedBlock(AppLanguage language, const std::set<std::string>& paths);

// The warning icon when the summary lists files not added, else the
// information icon.
MessageIcon summaryIcon(AppLanguage language, const std::string& summary);
