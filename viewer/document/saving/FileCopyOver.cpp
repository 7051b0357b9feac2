#include "viewer/document/saving/FileCopyOver.h"

#include "commonkit/FileUtilities.h"

#include <cerrno>

namespace {

// A new empty file beside the target, or the reason why none was made.
std::filesystem::path createCopyBeside(const std::filesystem::path& target,
                                       std::error_code& error) {
    errno = 0;
    std::filesystem::path copy = CommonKit::createFileBeside(target);
    if (copy.empty()) {
        error = std::error_code(errno != 0 ? errno : EIO, std::generic_category());
    }
    return copy;
}

// Fills the copy and puts it in place of the target.
std::error_code replaceWithCopy(const std::filesystem::path& source,
                                const std::filesystem::path& copy,
                                const std::filesystem::path& target) {
    std::error_code error;
    std::filesystem::copy_file(source, copy, std::filesystem::copy_options::overwrite_existing,
                               error);
    if (error) {
        return error;
    }
    if (!CommonKit::syncFileToDisk(copy)) {
        return std::make_error_code(std::errc::io_error);
    }
    std::filesystem::rename(copy, target, error);
    return error;
}

} // namespace

std::error_code copyFileOver(const std::filesystem::path& source,
                             const std::filesystem::path& target) {
    std::error_code error;
    const std::filesystem::path copy = createCopyBeside(target, error);
    if (error) {
        return error;
    }
    error = replaceWithCopy(source, copy, target);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(copy, ignored);
        return error;
    }
    // The rename is done; syncing the folder makes it last through a crash.
    CommonKit::syncFolderToDisk(target.parent_path().empty() ? std::filesystem::path(".")
                                                             : target.parent_path());
    return {};
}
