#include "setupdialogs/configuration/ConfigFolder.h"

#include "commonkit/FileUtilities.h"

std::filesystem::path configFolderPath() {
    return std::filesystem::path(CommonKit::getPathRoamingAppData()) / "Ombrel2" / "Config";
}
