// Duvid: builds a project from recordings, result files and projects,
// processes it and writes its log and BINX file.
#include "batch/core/startup/BatchSession.h"
#include "batch/windows/maindialog/DuvidProgram.h"
#include "batch/windows/maindialog/ProgramWindows.h"

#include <QApplication>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const BatchSession session = startBatchSession(std::vector<std::string>(argv + 1, argv + argc));
    ProgramWindows windows(session);
    return runDuvid(session, windows);
}
