#pragma once

#include <pthread.h>

#include <filesystem>
#include <string>

namespace os {

// The system's name: PRETTY_NAME of the os-release file, else its NAME and
// VERSION, else the kernel's name and release (uname).
std::string operatingSystemName(const std::filesystem::path& osRelease = "/etc/os-release");

// Names a thread for debuggers and ps (at most 15 bytes are kept).
void nameThread(pthread_t thread, const std::string& name);

}  // namespace os
