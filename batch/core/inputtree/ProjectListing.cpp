/*
 * Turns a project file into the plain listing that the input tree shows. The project is opened
 * once, its channel places are read once, and the same grouping by device and start then runs for
 * current and for voltage. The result holds its own strings and numbers, so it outlives the
 * project object, which closes with the function.
 */
#include "batch/core/inputtree/ProjectListing.h"

#include "batch/core/inputtree/ReadOnlyProjectFile.h"
#include "projectstore/project/objects/ProjectDevice.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "signalcore/model/CheckedAccess.h"

#include <map>

namespace {

using ChannelPlaces = std::map<std::uint64_t, std::pair<std::uint64_t, std::uint64_t>>;

ListedStart listStart(ReadOnlyProjectFile& project, std::uint64_t statusId,
                      const std::set<std::uint64_t>& channels, const ChannelPlaces& places) {
    const auto status = project.getProjectBareStatus(statusId);
    ListedStart start{statusId,
                      status->getStart(),
                      status->getStartTime().getDateTime(status->getGmtOffset(), 3),
                      {}};
    for (const std::uint64_t channel : channels) {
        // Only the second number of the place is used: it is the channel's index within its start.
        start.channels.push_back({channel, checkedAt(places, channel).second});
    }
    return start;
}

std::vector<ListedDevice>
listDevices(ReadOnlyProjectFile& project,
            const std::map<std::uint64_t, ProjectFile::ChannelsByStatus>& byDevice,
            const ChannelPlaces& places) {
    std::vector<ListedDevice> devices;
    // The map iterates by key, which gives the ascending device ids that the listing promises.
    for (const auto& [deviceId, byStatus] : byDevice) {
        ListedDevice device{deviceId, project.getProjectDevice(deviceId)->getName(), {}};
        for (const auto& [statusId, channels] : byStatus) {
            device.starts.push_back(listStart(project, statusId, channels, places));
        }
        devices.push_back(std::move(device));
    }
    return devices;
}

} // namespace

ProjectListing readProjectListing(const std::string& path) {
    ReadOnlyProjectFile project(path);
    const ChannelPlaces places = project.listChannelStatusNum();
    ProjectListing listing;
    listing.hasResultsWithoutData = !project.listResultsWithoutData().empty();
    // The two lists are built independently, so a device with both kinds of channel appears in
    // each.
    listing.current =
        listDevices(project, project.listChansByStatusByDevice(Channel_Data_t::I, true), places);
    listing.voltage =
        listDevices(project, project.listChansByStatusByDevice(Channel_Data_t::V, true), places);
    return listing;
}
