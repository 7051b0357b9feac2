/*
 * Starts other programs and passes texts to running ones. Opening a file looks up the desktop's
 * opener first and then goes through launch(), so both share its logging and its false result on
 * failure. Here true means that starting the program threw nothing; how the program ends is not
 * known.
 */
#include "viewer/shell/program/ports/SystemExternalPrograms.h"

#include "commonkit/Processes.h"
#include "journal/Journal.h"
#include "platform/os/WindowMessages.h"
#include "viewer/shell/core/messages/MessageActions.h"

#include <cstdlib>
#include <exception>
#include <limits>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace {

// The first executable file of that name in the folders of the PATH; empty
// when there is none.
std::filesystem::path findOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path == nullptr ? "" : path);
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        // An empty entry, as in "/usr/bin::/bin", means the current folder to a shell. It is
        // skipped, so no program is picked up from there.
        if (folder.empty()) {
            continue;
        }
        const std::filesystem::path candidate = std::filesystem::path(folder) / name;
        // With an error code, a folder that cannot be read counts as no match instead of throwing
        // and ending the search.
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error) &&
            ::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return {};
}

} // namespace

bool SystemExternalPrograms::launch(const std::filesystem::path& program,
                                    const std::vector<std::string>& arguments) {
    // For "/usr/bin/xdg-open" and the argument "a.txt" the vector holds these two texts in this
    // order; the first is the name the program sees.
    std::vector<std::string> argumentVector{program.string()};
    argumentVector.insert(argumentVector.end(), arguments.begin(), arguments.end());
    try {
        CommonKit::launchProcess(program.string(), argumentVector, false);
        return true;
    } catch (const std::exception& error) {
        Journal::error() << "ExternalPrograms::launch : " << error.what() << std::endl;
        return false;
    }
}

bool SystemExternalPrograms::openWithDesktop(const std::filesystem::path& file) {
    const std::filesystem::path opener = findOnPath("xdg-open");
    if (opener.empty()) {
        Journal::error() << "ExternalPrograms::openWithDesktop : no xdg-open to open "
                         << file.string() << std::endl;
        return false;
    }
    return launch(opener, {file.string()});
}

bool SystemExternalPrograms::sendToProcess(std::int64_t processId, const std::string& windowClass,
                                           const std::string& text) {
    // The id has to fit the system's int: 2147483647 passes, 2147483648 is refused. Zero and
    // negative numbers are refused too, as they name no single process.
    if (processId <= 0 || processId > std::numeric_limits<int>::max()) {
        return false;
    }
    std::vector<HWND> windows;
    CommonKit::getAllWindowsFromProcessID(static_cast<unsigned long>(processId), windows,
                                          windowClass);
    bool delivered = false;
    for (const HWND& window : windows) {
        // The call stands to the left of ||, so it is made for the remaining windows even after
        // one has taken the text. The other way round, the sending would stop at the first
        // success.
        delivered = os::sendCopyData(window, s_viewer_message_tag, text) || delivered;
    }
    return delivered;
}
