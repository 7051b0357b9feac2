/*
 * Builds file selections and tells project files from plain ones by extension alone, which also
 * decides how much of a selection its text shows.
 */
#include "setupdialogs/selection/Paths.h"

#include "commonkit/TextUtilities.h"

#include <filesystem>

Paths::Paths(std::string filePath) : m_filePath(std::move(filePath)) {}

Paths::Paths(std::string filePath, std::string name, std::int32_t start, std::int32_t numChannel)
    : m_filePath(std::move(filePath)), m_name(std::move(name)), m_start(start),
      m_numChannel(numChannel) {}

bool Paths::isProjectPath() const {
    return CommonKit::tolower(std::filesystem::path(m_filePath).extension().string()) == ".h5";
}

std::string Paths::to_string() const {
    // A name, start or channel held for a plain file does not appear in its text.
    if (!isProjectPath()) {
        return m_filePath;
    }
    return m_filePath + " " + m_name + " Start : " + std::to_string(m_start) + " Channel " +
           std::to_string(m_numChannel);
}
