/*
 * Builds the surroundings in which the tests run a whole main frame, and gives them helpers to
 * drive it. The browser is prepared during static initialisation, the environment object then
 * redirects the folders and makes the application, and frames are made from its state and ports.
 * The helpers look into a frame's view, send it messages and run the events these queue.
 */
#include "viewer/shell/program/tests/ProgramTestEnvironment.h"

#include "platform/os/WindowMessages.h"
#include "testsupport/widgets/OffscreenApplication.h"
#include "viewer/map/windows/browser/tests/WebEngineTesting.h"
#include "viewer/panes/windows/view/COmbrel2View.h"
#include "viewer/shell/program/mainframe/CMainFrame.h"
#include "viewer/shell/program/mainframe/OpenDocuments.h"
#include "viewer/shell/windows/childframe/CChildFrame.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <fstream>

namespace {

// The map panes hold browsers: before any test of this program makes the
// application, the browser is prepared as the map's tests run it.
const bool s_browserPrepared = [] {
    webenginetesting::prepareTestBrowser();
    return true;
}();

} // namespace

// The folders are members declared before the variables that name them, so they exist when the
// variables are set, and both are in place before the application is made.
ProgramTestEnvironment::ProgramTestEnvironment()
    : m_configVariable("XDG_CONFIG_HOME", m_configHome.path().string()),
      m_runtimeVariable("XDG_RUNTIME_DIR", m_runtimeFolder.path().string()) {
    offscreenApplication();
    app.tempFolder = m_tempFolder.path();
}

ProgramTestEnvironment::~ProgramTestEnvironment() = default;

// The frame works on this environment's state and ports, so it has to be destroyed before the
// environment.
std::unique_ptr<CMainFrame> ProgramTestEnvironment::makeFrame() {
    return std::make_unique<CMainFrame>(app, FramePorts{prompt, progress, programs, dialogs});
}

bool documentViewReady(CMainFrame& frame, const COmbrel2Doc& document) {
    CChildFrame* child = frame.documents().childFrameOf(document);
    // A document without a child frame counts as not ready, as does a central widget of another
    // type below.
    if (child == nullptr) {
        return false;
    }
    auto* view = dynamic_cast<COmbrel2View*>(child->dockHost().centralWidget());
    return view != nullptr && view->hub().isReady();
}

void processQueuedEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

bool sendToFrame(CMainFrame& frame, std::uint32_t tag, const std::string& text) {
    const os::WindowHandle* window = frame.messageWindow();
    const bool delivered = window != nullptr && os::sendCopyData(*window, tag, text);
    // Run even when the delivery failed, so the queue is worked off in both cases.
    processQueuedEvents();
    return delivered;
}

std::filesystem::path writeStandInProgram(const std::filesystem::path& path) {
    // The stream is a temporary that closes at the end of this statement, so the script is
    // completely written before it is made executable.
    std::ofstream(path) << "#!/bin/sh\nexit 0\n";
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}
