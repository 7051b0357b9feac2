#pragma once

#include "platform/os/WindowMessages.h"

#include <set>
#include <string>
#include <vector>

// Starting programs and messaging the windows of other processes.
namespace CommonKit {

// Starts the program with arguments as its whole argument vector (the first
// is what the child sees as its name); no shell is involved. With wait, waits
// for it to end. Returns its process id; throws std::runtime_error
// "CreateProcess failed : path = <path> arg = <arguments>" when it cannot be
// started.
int launchProcess(const std::string& path, const std::vector<std::string>& arguments, bool wait);

// Appends the receiving windows of the process (of the class; any class when
// empty) to windows. Like the two functions below it reports no failure: when
// the windows cannot be listed it finds none (and logs a warning).
void getAllWindowsFromProcessID(unsigned long processId, std::vector<HWND>& windows,
                                const std::string& windowClass);

// The processes that own a window of the class; with an empty class every
// running process.
std::set<unsigned int> getProcessID(const std::string& windowClass);

// Sends the payload to every window of the process (of the class when not
// empty) and waits until each has handled it. Process id -1 sends nothing; a
// message to a vanished window is lost.
void sendMessage(int processId, const COPYDATASTRUCT& data, const std::string& windowClass);

}  // namespace CommonKit
