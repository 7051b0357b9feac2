#include "commonkit/ProgressCallback.h"
#include "commonkit/SystemUtilities.h"
#include "journal/Journal.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectResults.h"
#include "recorderloader/binx/BINX_File.h"
#include "setupdialogs/binxexport/ToBinxFile.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/shell/core/ports/ExternalPrograms.h"
#include "viewer/shell/core/ports/ViewerPrompt.h"
#include "viewer/shell/core/startup/ApplicationState.h"

#include <exception>
#include <filesystem>

namespace {

constexpr BINX_File::Software s_viewerSoftware{4};

// Writes the results as the hidden BINX file at the path, in place of the
// file there once it is written whole.
void writeBinx(const std::shared_ptr<ProjectFile>& project,
               const std::map<std::uint64_t, std::shared_ptr<ProjectInjectionResult>>& results,
               const std::string& path) {
    short major = 0, minor = 0, release = 0, build = 0;
    CommonKit::getVersion(major, minor, release, build);
    DummyProgressCallback progress;
    om_utils::toBinxFile(project, results, false, s_viewerSoftware, major, minor, release, progress)
        .writeToFile(path, true, 0, -1, false);
}

} // namespace

void COmbrel2Doc::updateDornel() {
    // Process ids are positive; anything else means no Dornel process.
    const std::int64_t dornelProcessId = context().app.dornelProcessId;
    if (!projectFile || dornelProcessId <= 0) {
        return;
    }
    try {
        const std::string binxPath = getBinxPath();
        Journal::event() << "COmbrel2Doc::updateDornel : convert " << projectPath << " in "
                         << binxPath << std::endl;
        const auto results = projectFile->getAllProjectResults();
        // Without results a file handed over before is replaced by an empty
        // one, so that Dornel does not keep results that are gone.
        if (results.empty() && !std::filesystem::exists(binxPath)) {
            return;
        }
        writeBinx(projectFile, results, binxPath);
        if (!std::filesystem::exists(binxPath)) {
            return;
        }
        Journal::event() << "Run Dornel : " << binxPath << std::endl;
        context().programs.sendToProcess(dornelProcessId, "", "-load \"" + binxPath + "\"");
    } catch (const std::exception& error) {
        Journal::error() << "COmbrel2Doc::updateDornel : " << error.what() << std::endl;
        context().prompt.showMessage(error.what(), MessageIcon::Error);
    }
}
