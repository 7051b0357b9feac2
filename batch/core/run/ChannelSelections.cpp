/*
 * Turns the selections of an in-place run into the channel ids given to the processor, and counts
 * V starts for the tally. Ids are gathered in a set, so a channel selected twice is processed as
 * one entry.
 */
#include "batch/core/run/ChannelSelections.h"

#include "projectstore/project/file/ProjectFile.h"

#include <string>

namespace {

// What ProjectFile::getChannelId gives when the start has no such channel.
constexpr std::uint64_t s_no_channel = 0;

void addChannelIds(const ProjectFile& project, const Paths& selection,
                   std::set<std::uint64_t>& ids) {
    // An id set on the selection is taken as it is, without asking the project whether it exists;
    // name, start and channel number are then ignored.
    if (selection.getChannelId() != Paths::s_no_id) {
        ids.insert(selection.getChannelId());
        return;
    }
    // One name can stand for several devices, so a single selection may add several ids, or none.
    for (const std::uint64_t deviceId : project.getDeviceId(selection.getName())) {
        const std::uint64_t channelId =
            project.getChannelId(deviceId, static_cast<std::uint64_t>(selection.getStart()),
                                 static_cast<std::uint64_t>(selection.getNumChannel()));
        if (channelId != s_no_channel)
            ids.insert(channelId);
    }
}

} // namespace

std::set<std::uint64_t> resolveChannelIds(const ProjectFile& project,
                                          const FileSelections& selections) {
    std::set<std::uint64_t> ids;
    for (const auto& [file, list] : selections) {
        for (const Paths& selection : list)
            addChannelIds(project, selection, ids);
    }
    return ids;
}

int countDistinctNames(const FileSelections& selections) {
    // Names are compared across all files: the same name under two files counts once.
    std::set<std::string> names;
    for (const auto& [file, list] : selections) {
        for (const Paths& selection : list)
            names.insert(selection.getName());
    }
    return static_cast<int>(names.size());
}

int countVStarts(const ProjectFile& project) {
    const auto types = project.channelTypes();
    int count = 0;
    for (const auto& [statusId, channels] : project.listSignalCoreChannelByStatus()) {
        for (const std::uint64_t channelId : channels) {
            const auto type = types.find(channelId);
            if (type != types.end() && type->second == Channel_Data_t::V) {
                ++count;
                // One V channel is enough; without the break a start with two V channels would
                // count twice.
                break;
            }
        }
    }
    return count;
}
