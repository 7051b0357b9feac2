#pragma once

#include "batch/core/generation/BranchSelections.h"
#include "batch/core/startup/BatchSession.h"

#include <memory>
#include <string>

class ProgressCallback;
class ProjectFile;

// The project that a generation made: its path, after which the run names
// its BINX file and its log, and the number of inputs that count
// (recordings and projects imported; result files never count).
struct GeneratedProject {
    std::string path;
    unsigned int importedCount = 0;
};

// Builds a new project from the checked inputs of the three branches, on
// the calling thread, with two progress bars: the file bar counts the
// inputs and tells a cancellation, the detail bar follows the readers and
// the project. The project made stays with the generator until the next
// generation replaces it, also after a cancellation.
class ProjectGenerator {
public:
    ProjectGenerator(const BatchSession& session, ProgressCallback& fileBar,
                     ProgressCallback& detailBar);

    // Releases the previous project, deletes the file at the path and
    // creates the project there, then imports every input (inputs that fail
    // are logged and skipped). Throws std::runtime_error "path project is
    // empty" for an empty path and "Cancel generate project" when the file
    // bar reports a cancellation; a file that another program has open is
    // kept, with ProjectInUseError; a file that cannot be deleted or a
    // project that cannot be created passes its exception through.
    GeneratedProject generateProject(const std::string& projectPath,
                                     const BranchSelections& branches);

    const std::shared_ptr<ProjectFile>& project() const { return m_project; }

private:
    // Sets up the file bar and imports the merged inputs; returns the count.
    unsigned int addFilesWorker(const BranchSelections& branches);

    const BatchSession& m_session;
    ProgressCallback& m_fileBar;
    ProgressCallback& m_detailBar;
    std::shared_ptr<ProjectFile> m_project;
};
