/*
 * Collects the importable files under a folder by mutual recursion: scanFolder lists one folder
 * and hands each entry to scanEntry, which calls scanFolder again for a sub-folder. All levels add
 * to the same set, which is never cleared here. The file system calls use the error_code
 * overloads, so an unreadable entry or folder does not throw, and each level has its own error, so
 * a failing sub-folder leaves its parent's listing running.
 */
#include "viewer/document/importing/FolderScan.h"

#include "journal/Journal.h"
#include "viewer/document/importing/ImportExtension.h"

#include <system_error>

namespace {

void warnNotListed(const std::filesystem::path& folder, const std::error_code& error) {
    Journal::warning() << "scanFolder : cannot list " << folder.string() << " : " << error.message()
                       << std::endl;
}

// The entry as the scan sees it: links are taken as they are, not followed.
void scanEntry(const std::filesystem::directory_entry& entry, std::set<std::string>& files) {
    std::error_code error;
    const std::filesystem::file_status status = entry.symlink_status(error);
    // An entry whose status cannot be read is passed over without a warning. Refusing links also
    // keeps a link to a parent folder from causing endless recursion.
    if (error || std::filesystem::is_symlink(status))
        return;
    if (std::filesystem::is_directory(status))
        scanFolder(entry.path(), files);
    else if (isFolderScanFile(entry.path().filename().string()))
        files.insert(entry.path().string());
}

} // namespace

void scanFolder(const std::filesystem::path& folder, std::set<std::string>& files) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return;
    std::filesystem::directory_iterator entry(folder, error);
    // A failed construction or increment sets error and ends the loop; the files found until then
    // stay in the set.
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error))
        scanEntry(*entry, files);
    if (error)
        warnNotListed(folder, error);
}
