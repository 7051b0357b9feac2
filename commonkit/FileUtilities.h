#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Folder trees, dated log files, the roaming folder and path helpers.
namespace CommonKit {

// Deletes the folder's files and, with recurse, its sub-folders, then the
// folder itself unless a sub-folder was kept. Entries whose name begins with
// a dot are left (the folder then stays: ENOTEMPTY). Symbolic links are
// removed as links, never followed; a folder that is itself a link is left
// untouched (ENOTDIR). Returns 0 or the errno of the first failure; 0 also
// when the folder cannot be listed.
int deleteDirectory(const std::filesystem::path& folder, bool recurse);

// Creates a new empty file in the folder of `target`, named after it with a
// random suffix ("<target>.<16 hex digits>.tmp"). A name is taken only when
// no file or link holds it yet (exclusive creation), so no other file is
// ever overwritten. Returns an empty path when no name could be taken.
std::filesystem::path createFileBeside(const std::filesystem::path& target);

// Writes what the system holds of the file to the disk (fsync), or of the
// folder's entries, so that a rename in it lasts through a crash. False when
// the file cannot be opened or synced.
bool syncFileToDisk(const std::filesystem::path& file);
bool syncFolderToDisk(const std::filesystem::path& folder);

// The roaming application-data folder in UTF-8; empty when there is none.
std::string getPathRoamingAppData();

// When the folder holds more than mostKept dated log files ("<day>_<month>_
// <year>.log" and the like), deletes the one of the earliest date; at most
// one per call. Throws std::filesystem::filesystem_error when the folder
// cannot be listed.
void removeOldLogFile(const std::string& folder, unsigned int mostKept);

// The first path up to (not including) the last separator within the
// prefix it shares with every other path, or the whole first path when that
// prefix holds no separator. paths must not be empty.
std::string longestPath(const std::vector<std::string>& paths, char separator);

// longestPath of both paths, '/' and '\\' both separating levels (stored
// names from Windows recordings hold backslashes).
std::string getCommonPath(const std::string& first, const std::string& second);

// Hidden files are the dot files of the platform; a path that cannot be
// read counts as hidden.
bool isHidenFile(const std::string& path);

// The platform has no hidden attribute: the file keeps its name (so that
// paths handed to other programs stay valid) and nothing changes.
void hideFile(const std::string& path);

} // namespace CommonKit
