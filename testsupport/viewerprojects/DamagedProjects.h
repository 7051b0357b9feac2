#pragma once

// Damaged copies of a project file, for the paths that open a project with
// repair:
//
//   viewerprojects::writeDamagedCopy(survey.path, folder.path() / "damaged.h5",
//                                    viewerprojects::ProjectDamage::BrokenLink);
//   // ProjectFile(path, false) throws; ProjectFile(path, true) opens it.

#include <filesystem>

namespace viewerprojects {

enum class ProjectDamage {
    // One channel row more, of a start the project does not hold: opening
    // without repair fails with "channel associated with unknown status",
    // repair removes the row and keeps everything else.
    BrokenLink,
    // The first 512 bytes zeroed, the HDF5 signature among them: no opening
    // reads it, with repair or without.
    OverwrittenSuperblock,
    // Cut to half its length: no opening reads it, with repair or without.
    Truncated,
};

// Copies the closed project at `projectPath` to `copyPath` (replacing a file
// there) and damages the copy; the project stays as it was.
void writeDamagedCopy(const std::filesystem::path& projectPath,
                      const std::filesystem::path& copyPath, ProjectDamage damage);

} // namespace viewerprojects
