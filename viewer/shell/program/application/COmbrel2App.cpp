/*
 * Takes the program from its arguments to its exit code. COmbrel2App::run sets up Qt and the
 * signal handling, fills the shared state from the command line and hands over to runFrame, which
 * builds the window with its ports, carries out the start command and enters the event loop. The
 * exit work follows once the frame is gone.
 */
#include "viewer/shell/program/application/COmbrel2App.h"

#include "viewer/document/windows/addfiles/WindowDocumentDialogs.h"
#include "viewer/map/core/page/MapPageSettings.h"
#include "viewer/map/windows/browser/BrowserStart.h"
#include "viewer/shell/core/startup/ApplicationStartup.h"
#include "viewer/shell/core/startup/ProgramFiles.h"
#include "viewer/shell/program/application/AboutText.h"
#include "viewer/shell/program/application/StartupCommand.h"
#include "viewer/shell/program/application/TerminationSignals.h"
#include "viewer/shell/program/mainframe/CMainFrame.h"
#include "viewer/shell/program/mainframe/OpenDocuments.h"
#include "viewer/shell/program/ports/BusyDialogProgressRunner.h"
#include "viewer/shell/program/ports/SystemExternalPrograms.h"
#include "viewer/shell/program/ports/WindowPrompt.h"
#include "viewer/shell/windows/iconfont/IconFont.h"

#include <QApplication>
#include <string>
#include <vector>

namespace {

// What the start's command asks for; false when it fails.
bool carryOut(const StartupCommand& command, CMainFrame& frame) {
    switch (command.kind) {
    case StartupCommand::Kind::newDocument:
        return frame.documents().newDocument() != nullptr;
    case StartupCommand::Kind::openFile:
        return frame.documents().openDocumentFile(command.path) != nullptr;
    case StartupCommand::Kind::nothing:
        break;
    }
    return true;
}

int runFrame(ApplicationState& app, const StartupCommand& command,
             const TerminationSignals& terminationSignals) {
    // The ports are declared before the frame so that they outlive it: locals are destroyed in
    // reverse order. Their parent can only be set once the frame exists.
    WindowPrompt prompt;
    BusyDialogProgressRunner progress;
    SystemExternalPrograms programs;
    WindowDocumentDialogs dialogs(app, prompt);
    CMainFrame frame(app, {prompt, progress, programs, dialogs});
    prompt.setParent(&frame);
    progress.setParent(&frame);
    frame.show();
    if (!carryOut(command, frame)) {
        // Ends without entering the event loop; run still calls exitApplication.
        return 1;
    }
    return terminationSignals.runEventLoop();
}

} // namespace

int COmbrel2App::run(int argc, char** argv) {
    prepareEmbeddedBrowser();
    QApplication application(argc, argv);
    // Needs the application object for its notifier, and comes before startApplication so that a
    // signal during the start is already caught.
    const TerminationSignals terminationSignals;
    QApplication::setApplicationName(QStringLiteral("Ombrel2"));
    QApplication::setOrganizationName(QStringLiteral("Zelvo_Rozurizored"));
    QApplication::setApplicationDisplayName(QString::fromLatin1(s_program_title));

    OMCommandLineInfo commandLine;
    // With argc 0 both ends are argv and the list is empty; otherwise the program's name is
    // skipped.
    commandLine.parse(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    startApplication(state, commandLine);
    loadIconFont();
    usePlacemarkIcons(programFolder() / "map");
    const int exitCode = runFrame(state, startupCommand(state.cmdInfo), terminationSignals);
    exitApplication(state);
    return exitCode;
}
