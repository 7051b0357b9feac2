#pragma once

#include <filesystem>

// The folder of the named configuration files: the roaming application-data
// folder followed by "Ombrel2" and "Config". Computed at each call, so it
// follows the environment of the moment.
std::filesystem::path configFolderPath();
