/*
 * Passes the BINX file of a finished project to Dornel, by message when the session knows a
 * running process and by starting the executable otherwise. The second way reads the stored
 * executable path, falls back to a file dialog, and checks the outcome again before the launch.
 */
#include "batch/core/handover/DornelHandover.h"

#include "batch/core/handover/HandoverStrings.h"
#include "commonkit/Processes.h"
#include "hiveaccess/HiveAccess.h"
#include "journal/Journal.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace {

// Tells the running Dornel to load the file. The text is Dornel's own
// format, read by Dornel: "-load " and the quoted path, without a
// terminating zero, tag 1, to every receiving window of the process.
void askDornelToLoad(int dornelProcessId, const std::string& binxPath) {
    const std::string text = "-load \"" + binxPath + "\"";
    // The structure points into text, so text has to stay alive until the message has been sent.
    const COPYDATASTRUCT data{1, static_cast<std::uint32_t>(text.size()), text.data()};
    CommonKit::sendMessage(dornelProcessId, data, "");
}

// Starts Dornel on the file without waiting for it; a failure to start is
// logged and shown.
void startDornel(const std::string& executable, const std::string& binxPath, UserPrompt& prompt) {
    try {
        // The first element is the program's own name, as argv expects. The path is an element of
        // its own, so blanks or quotes in it need no quoting.
        CommonKit::launchProcess(executable, {executable, binxPath}, false);
    } catch (const std::exception& failure) {
        Journal::error() << failure.what() << std::endl;
        prompt.showMessage(failure.what());
    }
}

FileChoice dornelExecutableChoice(AppLanguage language) {
    return FileChoice{loadHandoverText(language, handoverEntry(131)),
                      loadHandoverText(language, handoverEntry(129)) + " (*.exe)", "*.exe", ".exe",
                      "DornelIII.exe"};
}

} // namespace

// A name that consists of a leading dot and a suffix has no extension for std::filesystem, so
// ".h5" becomes ".h5.binx".
std::string binxPathOf(const std::string& projectPath) {
    return std::filesystem::path(projectPath).replace_extension(".binx").string();
}

// The error_code overload turns a missing file into false instead of an exception. The
// regular-file test is needed besides access, which also grants X_OK on folders that may be
// entered.
bool isDornelExecutable(const std::string& path) {
    std::error_code error;
    return std::filesystem::path(path).is_absolute() &&
           std::filesystem::is_regular_file(path, error) && access(path.c_str(), X_OK) == 0;
}

std::string getDornelExecutable(const BatchSession& session, UserPrompt& prompt) {
    std::string path = HiveAccess::getValue(s_dornel_path_value, HiveAccess::keyOmbrel2Preferences,
                                            s_default_dornel_path, HKEY_CURRENT_USER);
    if (!isDornelExecutable(path)) {
        path = prompt.chooseExistingFile(dornelExecutableChoice(session.language));
    }
    // The dialog's answer is stored unchecked, so callers must test the result themselves. An
    // empty path stored after a cancel fails the check next time, and the user is asked again.
    HiveAccess::setValue(path, s_dornel_path_value, HiveAccess::keyOmbrel2Preferences,
                         HKEY_CURRENT_USER);
    return path;
}

void handOverToDornel(const std::string& projectPath, const BatchSession& session,
                      UserPrompt& prompt) {
    const std::string binxPath = binxPathOf(projectPath);
    Journal::event() << "Run Dornel : " << binxPath << std::endl;
    // This branch returns before the preference value is read or written.
    if (session.dornelProcessId > 0) {
        askDornelToLoad(session.dornelProcessId, binxPath);
        return;
    }
    const std::string executable = getDornelExecutable(session, prompt);
    // Catches both a cancelled dialog and a chosen file that cannot be executed.
    if (!isDornelExecutable(executable)) {
        prompt.showMessage(loadHandoverText(session.language, handoverEntry(130)));
        return;
    }
    startDornel(executable, binxPath, prompt);
}
