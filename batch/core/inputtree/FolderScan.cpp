/*
 * Walks a folder recursively and gathers accepted files and listing failures in one FolderScan,
 * which is passed down by reference through the sub-folders. File system errors are taken as error
 * codes, so a failure ends one folder's loop and not the whole scan.
 */
#include "batch/core/inputtree/FolderScan.h"

#include "batch/core/inputtree/InputFileKind.h"
#include "journal/Journal.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

void reportProblem(FolderScan& scan, const fs::path& folder, const std::error_code& error) {
    std::string problem = "cannot list the folder " + folder.string() + " : " + error.message();
    Journal::error() << problem << std::endl;
    scan.problems.push_back(std::move(problem));
}

// An entry whose type cannot be read counts as no folder and is then judged by its extension.
bool isRealFolder(const fs::directory_entry& entry) {
    std::error_code ignored;
    return entry.is_directory(ignored) && !entry.is_symlink(ignored);
}

void scanInto(FolderScan& scan, const fs::path& folder) {
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    // The error is tested first, as a failed open or increment also yields the end iterator; the
    // check after the loop tells the two ends apart.
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const fs::directory_entry& entry = *entries;
        if (isRealFolder(entry)) {
            scanInto(scan, entry.path());
        } else if (inputFileKind(entry.path().string()) != InputFileKind::Ignored) {
            scan.files.insert(entry.path().string());
        }
    }
    if (error) {
        reportProblem(scan, folder, error);
    }
}

} // namespace

FolderScan scanFolder(const std::string& folder) {
    FolderScan scan;
    std::error_code ignored;
    if (fs::exists(folder, ignored)) {
        scanInto(scan, folder);
    }
    return scan;
}
