#include "platform/os/UserFolders.h"

#include "platform/os/ConfigurationFolder.h"

#include <system_error>

namespace os {

std::filesystem::path roamingAppDataFolder() {
    return configHomeFolder();
}

std::filesystem::path localAppDataFolder() {
    return xdgBaseFolder("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path cacheFolder() {
    return xdgBaseFolder("XDG_CACHE_HOME", ".cache");
}

std::filesystem::path temporaryFolder() {
    const std::filesystem::path folder = absolutePathFromEnvironment("TMPDIR");
    std::error_code error;
    if (!folder.empty() && std::filesystem::is_directory(folder, error)) {
        return folder;
    }
    return "/tmp";
}

std::filesystem::path runtimeFolder() {
    const std::filesystem::path folder = absolutePathFromEnvironment("XDG_RUNTIME_DIR");
    return folder.empty() ? cacheFolder() : folder;
}

std::filesystem::path executablePath() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

std::filesystem::path executableFolder() {
    return executablePath().parent_path();
}

} // namespace os
