/*
 * Passes on the folder that the platform layer computes, keeping no copy.
 */
#include "setupdialogs/configuration/ConfigFolder.h"

#include "platform/os/ConfigurationFolder.h"

std::filesystem::path configFolderPath() {
    return os::processingConfigFolder();
}
