/*
 * Manages the run's temporary folder through its name, which carries the process id.
 * createTemporaryFolder writes the id into the name, and a later run's
 * removeAbandonedTemporaryFolders reads it back to tell whether the owner still runs. Both take
 * the same parent folder, without which the clean-up would look in the wrong place.
 */
#include "viewer/shell/core/startup/TemporaryFolder.h"

#include "journal/Journal.h"
#include "platform/os/ProcessList.h"
#include "platform/os/UserFolders.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

std::filesystem::path temporaryFolderParent() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // An empty or relative value counts as not set.
    if (runtime != nullptr && std::filesystem::path(runtime).is_absolute()) {
        return runtime;
    }
    return os::temporaryFolder();
}

// Prefix and random length must match the pattern in createTemporaryFolder, or left-behind folders
// are no longer recognised.
constexpr std::string_view s_folder_prefix = "Ombrel2_";
constexpr std::size_t s_random_characters = 6;

// The process id of a name "Ombrel2_<process id>_XXXXXX"; none for another name.
std::optional<pid_t> processOfFolderName(std::string_view name) {
    if (!name.starts_with(s_folder_prefix))
        return std::nullopt;
    name.remove_prefix(s_folder_prefix.size());
    pid_t process = 0;
    // For "Ombrel2_4711_a1B2c3" the number ends at the second "_", leaving "_a1B2c3", which has
    // the required 1 + 6 characters. A name without digits there gives an error, and a negative
    // number is refused by the test below.
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), process);
    const std::string_view rest(end, name.data() + name.size() - end);
    if (error != std::errc() || process <= 0 || rest.size() != 1 + s_random_characters ||
        rest.front() != '_')
        return std::nullopt;
    return process;
}

// A folder of this user, and no link.
bool isOwnFolder(const std::filesystem::path& path) {
    struct stat status {};
    // lstat looks at the link itself, where stat would follow it to a folder elsewhere.
    return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == geteuid();
}

} // namespace

std::filesystem::path createTemporaryFolder() {
    const std::filesystem::path parent = temporaryFolderParent();
    std::string pattern = (parent / ("Ombrel2_" + std::to_string(getpid()) + "_XXXXXX")).string();
    // mkdtemp replaces the X characters in place, so pattern holds the real path afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        Journal::error() << "createTemporaryFolder : cannot create a folder in " << parent.string()
                         << " : " << std::strerror(errno) << std::endl;
        return {};
    }
    return pattern;
}

void removeAbandonedTemporaryFolders() {
    std::error_code error;
    // If the parent cannot be opened, error is set and the loop has no entries, so start goes on.
    for (const auto& entry : std::filesystem::directory_iterator(temporaryFolderParent(), error)) {
        const std::optional<pid_t> process = processOfFolderName(entry.path().filename().string());
        if (process && !os::isProcessRunning(*process) && isOwnFolder(entry.path())) {
            Journal::info() << "removing the temporary folder left behind by process " << *process
                            << " : " << entry.path().string() << std::endl;
            removeTemporaryFolder(entry.path());
        }
    }
}

void removeTemporaryFolder(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
