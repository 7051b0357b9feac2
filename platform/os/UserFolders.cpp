#include "platform/os/UserFolders.h"

#include <cstdlib>
#include <system_error>

namespace os {
namespace {

// The XDG rules: a variable counts only when it holds an absolute path.
std::filesystem::path absoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) {
        return {};
    }
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}

std::filesystem::path xdgFolder(const char* variable, const char* belowHome) {
    std::filesystem::path folder = absoluteFromEnvironment(variable);
    if (!folder.empty()) {
        return folder;
    }
    const std::filesystem::path home = absoluteFromEnvironment("HOME");
    return home.empty() ? home : home / belowHome;
}

} // namespace

std::filesystem::path roamingAppDataFolder() {
    return xdgFolder("XDG_CONFIG_HOME", ".config");
}

std::filesystem::path localAppDataFolder() {
    return xdgFolder("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path cacheFolder() {
    return xdgFolder("XDG_CACHE_HOME", ".cache");
}

std::filesystem::path temporaryFolder() {
    const std::filesystem::path folder = absoluteFromEnvironment("TMPDIR");
    std::error_code error;
    if (!folder.empty() && std::filesystem::is_directory(folder, error)) {
        return folder;
    }
    return "/tmp";
}

std::filesystem::path runtimeFolder() {
    const std::filesystem::path folder = absoluteFromEnvironment("XDG_RUNTIME_DIR");
    return folder.empty() ? cacheFolder() : folder;
}

std::filesystem::path executablePath() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

std::filesystem::path executableFolder() {
    return executablePath().parent_path();
}

} // namespace os
