/*
 * Copies a project file and then damages the copy. The broken link goes in through the project's
 * own channel table, while the other damages change the file's bytes in memory and write them
 * back.
 */
#include "testsupport/viewerprojects/DamagedProjects.h"

#include "projectstore/project/file/ProjectFile.h"
#include "testsupport/FileBytes.h"

#include <cstdint>
#include <string>

namespace viewerprojects {

namespace {

// The project with its channel table in reach.
class ChannelTableProbe : public ProjectFile {
public:
    using ProjectFile::ProjectFile;

    void addChannelOfUnknownStatus() {
        // The project must list at least one electrode and one status.
        const std::uint64_t electrode = *listElectrodes().begin();
        // The status ID is one past the last one listed: after 1 and 2 the row names 3, which no
        // start has.
        m_channels->appendChannel({.statusID = *listStatus().rbegin() + 1,
                                   .channelIndex = 0,
                                   .AID = electrode,
                                   .BID = electrode,
                                   .MID = electrode,
                                   .NID = electrode,
                                   .type = Channel_Data_t::V});
    }
};

void damageBytes(const std::filesystem::path& path, ProjectDamage damage) {
    std::string bytes = testsupport::readFileBytes(path);
    // Halving rounds down, so 1001 bytes become 500. Zeroing leaves the length of a file of 512
    // bytes or more as it was.
    if (damage == ProjectDamage::Truncated)
        bytes.resize(bytes.size() / 2);
    else
        bytes.replace(0, 512, 512, '\0');
    testsupport::writeFileBytes(path, bytes);
}

} // namespace

void writeDamagedCopy(const std::filesystem::path& projectPath,
                      const std::filesystem::path& copyPath, ProjectDamage damage) {
    std::filesystem::copy_file(projectPath, copyPath,
                               std::filesystem::copy_options::overwrite_existing);
    // The temporary project is destroyed at the end of its statement, so it no longer holds the
    // copy when the function returns.
    if (damage == ProjectDamage::BrokenLink)
        ChannelTableProbe(copyPath.string(), false).addChannelOfUnknownStatus();
    else
        damageBytes(copyPath, damage);
}

} // namespace viewerprojects
