/*
 * Builds the application's result file, and a recording if the download contains one, and moves
 * them into the shared application state.
 */
#include "viewer/document/windows/download/DownloadedData.h"

#include "commonkit/ProgressCallback.h"
#include "recorderloader/binx/BINX_File.h"
#include "recorderloader/orvex/SamrelOrvex_File.h"
#include "recorderloader/tarkel/IAB_VMN_File.h"
#include "viewer/shell/core/startup/ApplicationState.h"

#include <stdexcept>

// The held data are replaced only once the new ones are read whole.
bool storeDownloadedData(ApplicationState& app, SamrelOrvex_File* download) {
    if (download == nullptr) {
        throw std::runtime_error("Plenar not downloaded");
    }
    // Held in a local until the recording below is built: if either constructor throws, the held
    // result file stays.
    auto resultFile = std::make_unique<BINX_File>(*download);
    if (download->isContainOM()) {
        DummyProgressCallback progress;
        app.downloadedRecorderFile = std::make_unique<IAB_VMN_File>(download->getRawStream(), 0, 0,
                                                                    download->isV(), progress);
    }
    app.downloadedResultFile = std::move(resultFile);
    // A recording is enough by itself; without one, an empty result file gives false although it
    // has already replaced the held one.
    return download->isContainOM() || !app.downloadedResultFile->getDatas().empty();
}
