#pragma once

#include "commonkit/Language.h"
#include "viewer/shell/core/commandline/OMCommandLineInfo.h"

#include <filesystem>
#include <memory>
#include <set>
#include <string>

class IAB_VMN_File;
class BINX_File;

// What the viewer's application holds for the whole run, read and written on
// the interface thread by the frame, the documents and the commands.
struct ApplicationState {
    ApplicationState();
    ~ApplicationState();
    ApplicationState(const ApplicationState&) = delete;
    ApplicationState& operator=(const ApplicationState&) = delete;

    // Paths received from other programs, opened by the next new document.
    std::set<std::string> pendingFiles;
    // Data of a device download, taken over by the next new document.
    std::unique_ptr<IAB_VMN_File> downloadedRecorderFile;
    std::unique_ptr<BINX_File> downloadedResultFile;
    // The run's private temporary folder; the documents' work folders are
    // made in it.
    std::filesystem::path tempFolder;
    AppLanguage language = AppLanguage::English;
    bool switchL = false; // extended mode: key l or e
    bool switchE = false; // key e
    // While set, closing a project that was never saved asks nothing.
    bool noSaveQuestion = false;
    OMCommandLineInfo cmdInfo;
    // The Dornel process that receives the results; -1 none.
    int dornelProcessId = -1;
    // Set only while the roll-along command creates its document.
    bool rollAlongCreation = false;
};
