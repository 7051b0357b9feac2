#pragma once

#include <string>
#include <vector>

class ProgressCallback;
class ProjectFile;
class RollAlong;

// Imports the roll-along set into the project in one copy, each file shifted
// by its offset; the callback shows the progress. A failing file ends the set
// (those before it stay); it is logged and appended to the summary as
// "Error in added files : " and its reason.
void importRollAlongSet(ProjectFile& project, const std::vector<RollAlong>& files,
                        ProgressCallback& callback, std::string& summary);
