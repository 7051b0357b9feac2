#include "commonkit/SystemUtilities.h"

#include "platform/os/UserFolders.h"
#include "platform/os/SystemInfo.h"

namespace CommonKit {

void getVersion(const std::filesystem::path& file, short& major, short& minor, short& release, short& build) {
    std::error_code error;
    if (std::filesystem::equivalent(file, os::executablePath(), error)) {
        getVersion(major, minor, release, build);
        return;
    }
    major = minor = release = build = 0;
}

void getVersion(short& major, short& minor, short& release, short& build) {
    major = SUITE_VERSION_MAJOR;
    minor = SUITE_VERSION_MINOR;
    release = SUITE_VERSION_RELEASE;
    build = SUITE_VERSION_BUILD;
}

std::string getOsVersion() {
    return os::operatingSystemName();
}

bool isWow64() {
    return false;
}

void enablePrintfAtGUI() {}

void setThreadDescription(unsigned long threadId, const char* name) {
    os::nameThread(static_cast<pthread_t>(threadId), name);
}

bool setThreadName(std::thread& thread, const std::string& name) {
    os::nameThread(thread.native_handle(), name);
    return true;
}

}  // namespace CommonKit
