#pragma once

#include <filesystem>
#include <set>
#include <string>

// Adds to `files` the full path of every file of the folder and of its
// sub-folders that the folder command takes (isFolderScanFile), depth first.
// Symbolic links are never followed, neither to folders nor to files. A
// missing folder adds nothing; a folder that cannot be listed is skipped
// with a warning.
void scanFolder(const std::filesystem::path& folder, std::set<std::string>& files);
