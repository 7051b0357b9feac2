/*
 * Starts programs and delivers data to the windows of other processes. sendMessage gathers its
 * targets with getAllWindowsFromProcessID, which filters what windowsOfClass lists; getProcessID
 * reads the same list the other way, from windows to their processes. Since windowsOfClass turns a
 * failed listing into an empty one, these callers then simply find no window.
 */
#include "commonkit/Processes.h"

#include "journal/Journal.h"
#include "platform/os/ChildProcess.h"
#include "platform/os/ProcessList.h"

#include <stdexcept>
#include <system_error>

namespace CommonKit {
namespace {

// Joins with single spaces and no quoting, for the log and the error text only; the child gets the
// vector itself.
std::string joined(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& argument : arguments) {
        line += (line.empty() ? "" : " ") + argument;
    }
    return line;
}

// The receiving windows of the class; none, after a warning, when the
// folder of the endpoints cannot be used (missing, or not private to us).
std::vector<HWND> windowsOfClass(const std::string& windowClass) {
    try {
        return os::listWindows(windowClass);
    } catch (const std::exception& failure) {
        Journal::warning() << "CommonKit : no window can be listed: " << failure.what() << std::endl;
        return {};
    }
}

}  // namespace

int launchProcess(const std::string& path, const std::vector<std::string>& arguments, bool wait) {
    Journal::debug() << "CommonKit::launchProcess" << " : " << path << " " << joined(arguments) << std::endl;
    pid_t child = -1;
    try {
        child = os::spawnProcess(path, arguments);
    } catch (const std::system_error&) {
        throw std::runtime_error("CreateProcess failed : path = " + path + " arg = " + joined(arguments));
    }
    if (wait) {
        os::waitForExit(child);
    } else {
        // A child that has ended stays in the process table until its status is collected, so one
        // that is not waited for is handed over here.
        os::reapInBackground(child);
    }
    return child;
}

void getAllWindowsFromProcessID(unsigned long processId, std::vector<HWND>& windows,
                                const std::string& windowClass) {
    for (const HWND& window : windowsOfClass(windowClass)) {
        if (static_cast<unsigned long>(window.processId) == processId) {
            windows.push_back(window);
        }
    }
}

std::set<unsigned int> getProcessID(const std::string& windowClass) {
    std::set<unsigned int> ids;
    // An empty class lists processes rather than windows, so those without a window are included
    // too.
    if (windowClass.empty()) {
        for (const pid_t id : os::runningProcessIds()) {
            ids.insert(static_cast<unsigned int>(id));
        }
        return ids;
    }
    for (const HWND& window : windowsOfClass(windowClass)) {
        // The set keeps one id for a process that owns several windows.
        ids.insert(static_cast<unsigned int>(window.processId));
    }
    return ids;
}

void sendMessage(int processId, const COPYDATASTRUCT& data, const std::string& windowClass) {
    // Checked before the cast below, which would turn -1 into the largest unsigned long.
    if (processId == -1) {
        return;
    }
    // A null lpData sends an empty payload whatever cbData says.
    const std::string_view bytes(static_cast<const char*>(data.lpData), data.lpData == nullptr ? 0 : data.cbData);
    std::vector<HWND> windows;
    getAllWindowsFromProcessID(static_cast<unsigned long>(processId), windows, windowClass);
    for (const HWND& window : windows) {
        os::sendCopyData(window, data.dwData, bytes);
    }
}

}  // namespace CommonKit
