/*
 * Copies the target into a neighbouring file for the caller to work on, then flushes that file and
 * renames it over the target, in this order. Named checkpoints mark the points between these steps
 * where the process can be stopped.
 */
#include "projectstore/project/file/ReplacingCopy.h"

#include "commonkit/FileUtilities.h"
#include "projectstore/project/file/MaintenanceCheckpoint.h"

#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

ReplacingCopy::ReplacingCopy(std::filesystem::path target)
    : m_target(std::move(target)), m_copy(CommonKit::createFileBeside(m_target)) {
    if (m_copy.empty())
        throw std::runtime_error("cannot copy file " + m_target.string());
    std::error_code error;
    std::filesystem::copy_file(m_target, m_copy, std::filesystem::copy_options::overwrite_existing,
                               error);
    if (error) {
        // The destructor does not run after a throwing constructor, so the copy is removed here.
        std::filesystem::remove(m_copy, error);
        throw std::runtime_error("cannot copy file " + m_target.string());
    }
    reachMaintenanceCheckpoint("copied");
}

ReplacingCopy::~ReplacingCopy() {
    if (m_committed)
        return;
    std::error_code ignored;
    std::filesystem::remove(m_copy, ignored);
}

void ReplacingCopy::commit() {
    // Flushed before the rename, so that the target's name does not pass to bytes still unwritten.
    if (!CommonKit::syncFileToDisk(m_copy))
        throw std::runtime_error("cannot replace file " + m_target.string());
    reachMaintenanceCheckpoint("synced");
    std::error_code error;
    std::filesystem::rename(m_copy, m_target, error);
    if (error)
        throw std::runtime_error("cannot replace file " + m_target.string());
    // Set after the rename, so a failed commit leaves the copy to the destructor.
    m_committed = true;
    reachMaintenanceCheckpoint("renamed");
    // The rename is done; syncing the folder makes it last through a crash.
    CommonKit::syncFolderToDisk(m_target.parent_path());
}
