#pragma once

#include <set>
#include <string>
#include <vector>

// The files below a folder that the input tree accepts, and the folders
// that could not be listed on the way.
struct FolderScan {
    // Full paths in byte order, each once: the order in which they are added.
    std::set<std::string> files;
    // One line per folder that could not be listed (or listed to its end):
    // the folder and the file system's reason. Its other files are missed,
    // the rest of the scan goes on.
    std::vector<std::string> problems;
};

// Every file below the folder, sub-folders included (symbolic links to
// folders are not followed), whose extension the input tree accepts. A
// folder that does not exist gives nothing and no problem. Each problem is
// also written to the error stream.
FolderScan scanFolder(const std::string& folder);
