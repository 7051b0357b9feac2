/*
 * Replaces whatever stands at the output path with a new project, fills it from the merged inputs
 * and reports how many of them counted. The order matters: release the old project, delete its
 * file under a lock, create the new one, import. The import hands back a plain count even when it
 * was cut short, so the file bar is asked afterwards whether the run was cancelled.
 */
#include "batch/core/generation/ProjectGenerator.h"

#include "batch/core/generation/EntryImport.h"
#include "batch/core/generation/GenerationStrings.h"
#include "batch/core/generation/ProjectImport.h"
#include "commonkit/ProgressCallback.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/file/ProjectLock.h"

#include <filesystem>
#include <stdexcept>

ProjectGenerator::ProjectGenerator(const BatchSession& session, ProgressCallback& fileBar,
                                   ProgressCallback& detailBar)
    : m_session(session), m_fileBar(fileBar), m_detailBar(detailBar) {}

GeneratedProject ProjectGenerator::generateProject(const std::string& projectPath,
                                                   const BranchSelections& branches) {
    if (projectPath.empty()) {
        throw std::runtime_error("path project is empty");
    }
    // The previous project may be the very file that is locked and deleted below, so this
    // generator's share of it goes first.
    m_project.reset();
    if (std::filesystem::exists(projectPath)) {
        // A project that another program has open is not taken from it.
        const ProjectLock held = ProjectLock::lock(projectPath, ProjectLock::Mode::Exclusive);
        // Removed while the lock is still held; the lock ends with this block, before the new
        // project is created at the same path.
        std::filesystem::remove(projectPath);
    }
    m_project = std::make_shared<ProjectFile>(projectPath, false);
    const unsigned int importedCount = addFilesWorker(branches);
    if (m_fileBar.IsCancelled()) {
        throw std::runtime_error("Cancel generate project");
    }
    return {projectPath, importedCount};
}

unsigned int ProjectGenerator::addFilesWorker(const BranchSelections& branches) {
    const FileSelections merged = mergeSelections(branches);
    m_fileBar.SetBarText(generationText(m_session.language, generationString(40)));
    // One step per merged path, not per selection.
    m_fileBar.SetRange(0, static_cast<int>(merged.size()), 1);
    m_fileBar.SetPos(0);
    ImportTarget target{*m_project, m_fileBar, m_detailBar};
    return addToProject(target, merged);
}
