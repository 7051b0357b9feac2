#pragma once

#include <filesystem>

// The run's private temporary folder, where the documents make their work
// folders.

// Creates a new folder "Ombrel2_<process id>_<random>" that only the user
// can enter (mode 0700), in $XDG_RUNTIME_DIR when it is set, else in the
// system's temporary folder. The name is taken only when nothing holds it
// yet, so a folder or link that someone else made first is never used.
// Returns an empty path after an error line when no folder could be made.
std::filesystem::path createTemporaryFolder();

// Removes, from where createTemporaryFolder makes its folders, the folders of
// this user that a viewer left behind when it ended without removing its own:
// folders (not links) named "Ombrel2_<process id>_<6 characters>" whose
// process no longer runs. A folder of a running process is kept.
void removeAbandonedTemporaryFolders();

// Removes the folder and everything in it. Symbolic links are removed as
// links: what they point to stays. Failures are ignored.
void removeTemporaryFolder(const std::filesystem::path& folder);
