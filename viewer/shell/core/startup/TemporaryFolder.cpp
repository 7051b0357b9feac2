#include "viewer/shell/core/startup/TemporaryFolder.h"

#include "journal/Journal.h"
#include "platform/os/UserFolders.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

std::filesystem::path temporaryFolderParent() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && std::filesystem::path(runtime).is_absolute()) {
        return runtime;
    }
    return os::temporaryFolder();
}

} // namespace

std::filesystem::path createTemporaryFolder() {
    const std::filesystem::path parent = temporaryFolderParent();
    std::string pattern = (parent / ("Ombrel2_" + std::to_string(getpid()) + "_XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) {
        Journal::error() << "createTemporaryFolder : cannot create a folder in " << parent.string()
                         << " : " << std::strerror(errno) << std::endl;
        return {};
    }
    return pattern;
}

void removeTemporaryFolder(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
