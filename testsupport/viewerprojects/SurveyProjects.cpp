/*
 * Turns generated recordings into project files by the same steps a user's data takes: recorder
 * files are written, read back through the file readers and copied into a project, which the
 * processing pipeline can then fill with results. A project of results alone is made from such a
 * project by exporting its results to a BINX file and importing that file's records into a second
 * project. Each function opens the projects it needs by path and lets go of them before it
 * returns, so callers pass paths on and not open projects.
 */
#include "testsupport/viewerprojects/SurveyProjects.h"

#include "commonkit/ProgressCallback.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/processing/ProjectProcessor.h"
#include "projectstore/project/processing/ProjectProcessorProcessCallback.h"
#include "recorderloader/binx/BINX_File.h"
#include "setupdialogs/binxexport/ToBinxFile.h"
#include "signalcore/model/IV_File_Reader.h"
#include "signalcore/model/Result_Reader.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace viewerprojects {

namespace {

constexpr auto s_viewer_software = static_cast<BINX_File::Software>(4);

class QuietProcessing : public ProjectProcessorProcessCallbackDummy {
public:
    // The pointer leads to a member, so the callback object must outlive the processing that uses
    // it.
    ProgressCallback* getProgressCallback() override { return &m_progress; }

private:
    DummyProgressCallback m_progress;
};

// Takes ownership of the reader that the factory returns. A null reader becomes an exception
// naming the path, so that a survey is not left half imported without notice.
void importRecording(ProjectFile& project, const std::filesystem::path& path) {
    const std::unique_ptr<IV_File_Reader> reader(IV_File_Reader::buildFileReader(path.string()));
    if (!reader)
        throw std::runtime_error("no reader takes " + path.string());
    project.copy(*reader);
}

} // namespace

void storeResults(const std::shared_ptr<ProjectFile>& project) {
    ProjectProcessor processor(project);
    processor.checkOverlap();
    QuietProcessing callback;
    processor.processData(ProjectProcessorOptions(), callback, 1);
}

SurveyProject writeSurveyProject(const std::filesystem::path& folder,
                                 const SurveyOptions& options) {
    SurveyProject survey;
    survey.path = folder / "survey.h5";
    survey.recordings = generateSurveyRecordings(options);
    survey.files = writeSurveyRecorderFiles(folder / "recordings", survey.recordings);
    const auto project = std::make_shared<ProjectFile>(survey.path.string(), false);
    importRecording(*project, survey.files.current);
    importRecording(*project, survey.files.voltage);
    // Processing needs both recordings in the project, so it follows the two imports; the write to
    // disk comes after it to take in the results.
    if (options.withResults)
        storeResults(project);
    project->writeToDisk();
    return survey;
}

void writeBinxFile(const std::filesystem::path& projectPath,
                   const std::filesystem::path& binxPath) {
    const auto project = std::make_shared<ProjectFile>(projectPath.string(), false);
    DummyProgressCallback progress;
    const BINX_File file = om_utils::toBinxFile(project, project->getAllProjectResults(), false,
                                                s_viewer_software, 4, 0, 0, progress);
    file.writeToFile(binxPath.string(), false, 0, -1, false);
}

ResultsOnlyProject writeResultsOnlyProject(const std::filesystem::path& folder,
                                           SurveyOptions options) {
    // The options are a copy, so the caller's stay unchanged. Without results the export would
    // have no records to carry over.
    options.withResults = true;
    ResultsOnlyProject results;
    results.path = folder / "results.h5";
    results.binxFile = folder / "results.binx";
    // The source survey gets a folder of its own, which keeps its project and recordings apart
    // from results.h5 and results.binx.
    results.source = writeSurveyProject(folder / "source", options);
    writeBinxFile(results.source.path, results.binxFile);
    // The records are read back from the written file, so the new project receives just what the
    // BINX format carries.
    const BINX_File binx(results.binxFile.string());
    ProjectFile project(results.path.string(), false);
    for (Result_Reader* record : binx.getResults())
        project.copy(*record);
    project.writeToDisk();
    return results;
}

} // namespace viewerprojects
