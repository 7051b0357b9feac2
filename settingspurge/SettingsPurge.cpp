// SettingsPurge: deletes the current user's stored processing configurations,
// the folder in which the setup library keeps one file per named
// configuration. It takes no arguments, asks nothing and prints nothing when
// it succeeds; a failure gives one line on the standard error stream and a
// non-zero exit status. It links none of the suite's libraries.

#include "platform/os/ConfigurationFolder.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

int fail(const std::string& message) {
    std::fprintf(stderr, "SettingsPurge: %s\n", message.c_str());
    return 1;
}

// Removes the folder with everything below it. Symbolic links are removed as
// links and never followed, also when the folder itself is one, so nothing
// outside the folder is touched.
int purge(const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(folder, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return 0;
    }
    if (error) {
        return fail("cannot inspect " + folder.string() + ": " + error.message());
    }
    std::filesystem::remove_all(folder, error);
    if (error) {
        return fail("cannot remove " + folder.string() + ": " + error.message());
    }
    return 0;
}

} // namespace

int main() {
    const std::filesystem::path folder = os::processingConfigFolder();
    // Without an absolute base the path would name a folder relative to
    // wherever the program happens to run.
    if (!folder.is_absolute()) {
        return fail("neither XDG_CONFIG_HOME nor HOME names an absolute folder");
    }
    return purge(folder);
}
