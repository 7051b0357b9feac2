#pragma once

#include <filesystem>
#include <string>
#include <thread>

// Versions, the system's name and thread names.
namespace CommonKit {

// The version of a file of the suite: the suite's version (compiled in) for
// the running executable, 0, 0, 0, 0 for any other file (the platform keeps
// no version information in files).
void getVersion(const std::filesystem::path& file, short& major, short& minor, short& release, short& build);

// The version of the running application: the suite's version.
void getVersion(short& major, short& minor, short& release, short& build);

// The system's name, from the os-release file.
std::string getOsVersion();

// Always false: no 32-bit emulation layer is involved.
bool isWow64();

// A program started from a terminal already writes to it: nothing to do.
void enablePrintfAtGUI();

// Names the thread (a pthread id) for debuggers; at most 15 bytes are kept.
void setThreadDescription(unsigned long threadId, const char* name);

// Names the thread of a std::thread; always true.
bool setThreadName(std::thread& thread, const std::string& name);

}  // namespace CommonKit
