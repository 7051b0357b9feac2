#include "viewer/document/windows/download/DownloadedData.h"

#include "commonkit/ProgressCallback.h"
#include "recorderloader/binx/BINX_File.h"
#include "recorderloader/orvex/SamrelOrvex_File.h"
#include "recorderloader/tarkel/IAB_VMN_File.h"
#include "viewer/shell/core/startup/ApplicationState.h"

#include <stdexcept>

bool storeDownloadedData(ApplicationState& app, SamrelOrvex_File* download) {
    if (download == nullptr) {
        throw std::runtime_error("Plenar not downloaded");
    }
    app.downloadedResultFile.reset();
    app.downloadedResultFile = std::make_unique<BINX_File>(*download);
    if (download->isContainOM()) {
        app.downloadedRecorderFile.reset();
        DummyProgressCallback progress;
        app.downloadedRecorderFile = std::make_unique<IAB_VMN_File>(download->getRawStream(), 0, 0,
                                                                    download->isV(), progress);
    }
    return download->isContainOM() || !app.downloadedResultFile->getDatas().empty();
}
