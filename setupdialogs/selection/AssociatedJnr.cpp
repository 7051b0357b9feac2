/*
 * Scans one folder and collects its recordings in a map by file name, matching loosely to list an
 * entry and strictly to set its flag.
 */
#include "setupdialogs/selection/AssociatedJnr.h"

#include "commonkit/TextUtilities.h"

namespace om_utils {

std::map<std::string, bool> listAssociatedJnr(std::filesystem::path path) {
    if (!path.has_parent_path()) {
        // Without a folder, parent_path() would be empty and could not be listed. "line4.tmq"
        // becomes "./line4.tmq", whose base also matches the "./" that the iterator puts before
        // its entries.
        path = std::filesystem::path(".") / path;
    }
    const std::string base = std::filesystem::path(path).replace_extension().string();
    const std::string lowerBase = CommonKit::tolower(base);
    std::map<std::string, bool> found;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path())) {
        const std::string full = entry.path().string();
        if (entry.is_directory() ||
            CommonKit::tolower(entry.path().extension().string()) != ".jnr" ||
            CommonKit::tolower(full).find(lowerBase) == std::string::npos) {
            continue;
        }
        found.emplace(entry.path().filename().string(), full.find(base + "@") != std::string::npos);
    }
    return found;
}

} // namespace om_utils
