#pragma once

#include <filesystem>

// The per-user folders of the desktop (XDG base directories) and the folder
// of the running program. Each reads the environment at every call.
namespace os {

// $XDG_CONFIG_HOME, else $HOME/.config; empty when neither is usable.
// Stands for the roaming application-data folder.
std::filesystem::path roamingAppDataFolder();

// $XDG_DATA_HOME, else $HOME/.local/share; empty when neither is usable.
std::filesystem::path localAppDataFolder();

// $XDG_CACHE_HOME, else $HOME/.cache; empty when neither is usable.
std::filesystem::path cacheFolder();

// $TMPDIR when it names an existing folder, else /tmp.
std::filesystem::path temporaryFolder();

// $XDG_RUNTIME_DIR when set, else the cache folder: a folder of the user's
// own, never the shared temporary folder. Empty when none is usable.
std::filesystem::path runtimeFolder();

// The absolute path of the running executable.
std::filesystem::path executablePath();

// The folder of the running executable: data files installed beside the
// program are found here.
std::filesystem::path executableFolder();

} // namespace os
