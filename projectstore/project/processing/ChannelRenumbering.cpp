/*
 * Carries channel, start and device ids across a repack by matching each channel on what the
 * repack leaves alone. The constructor takes a snapshot of names and old ids, findAgain joins it
 * with the names read afterwards and fills three tables from old to new id, and renumbered
 * translates a channel map through those tables. The calls must come in that order: until
 * findAgain has run the tables are empty, so renumbered refuses any device it is given.
 */
#include "projectstore/project/processing/ChannelRenumbering.h"

#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "signalcore/model/CheckedAccess.h"

#include <stdexcept>
#include <string>

namespace {

using Name = ChannelRenumbering::Name;
using Ids = ChannelRenumbering::Ids;

// Every channel with samples of the file, by its id, with its name.
std::map<std::uint64_t, std::pair<Name, Ids>> namedChannels(ProjectFile& file) {
    std::map<std::uint64_t, std::pair<DeviceType_t, std::pair<std::uint16_t, std::uint16_t>>>
        devices;
    // Turned round from type, serial, id to id, type and serial, because the loop below knows a
    // device only by its id.
    for (const auto& [type, serials] : file.listDeviceByTypeBySerial())
        for (const auto& [serial, id] : serials)
            devices.emplace(id, std::make_pair(type, serial));
    const auto indexes = file.listChannelStatusNum();
    std::map<std::uint64_t, std::pair<Name, Ids>> named;
    for (const auto& [kind, byDevice] : file.listChansByStatusByDevice(true))
        for (const auto& [device, statuses] : byDevice)
            for (const auto& [status, channels] : statuses) {
                const auto start = file.getProjectBareStatus(status);
                const auto& [type, serials] = checkedAt(devices, device);
                for (const std::uint64_t channel : channels)
                    named.emplace(channel, std::make_pair(Name{type, serials, start->getStartTime(),
                                                               start->getNsample(),
                                                               checkedAt(indexes, channel).second},
                                                          Ids{device, status, channel}));
            }
    return named;
}

} // namespace

ChannelRenumbering::ChannelRenumbering(ProjectFile& file) : m_before(namedChannels(file)) {}

void ChannelRenumbering::findAgain(ProjectFile& file) {
    std::map<Name, Ids> after;
    for (const auto& [id, channel] : namedChannels(file))
        after.emplace(channel.first, channel.second);
    // Walks the old channels, so channels that exist only afterwards are passed over. A throw
    // leaves the tables filled up to the missing channel.
    for (const auto& [id, channel] : m_before) {
        const auto found = after.find(channel.first);
        if (found == after.end())
            throw std::runtime_error("channel " + std::to_string(id) +
                                     " is not in the repacked project");
        m_devices[channel.second.device] = found->second.device;
        m_statuses[channel.second.status] = found->second.status;
        m_channels[id] = found->second.channel;
    }
}

AssociatiedIV::ChannelMap
ChannelRenumbering::renumbered(const AssociatiedIV::ChannelMap& channels) const {
    AssociatiedIV::ChannelMap renumbered;
    for (const auto& [device, statuses] : channels)
        for (const auto& [status, ids] : statuses) {
            // The target is made before its ids are added, so a start with an empty set keeps an
            // empty entry under its new id, while a device without starts disappears.
            auto& target = renumbered[checkedAt(m_devices, device)][checkedAt(m_statuses, status)];
            for (const std::uint64_t id : ids)
                target.insert(checkedAt(m_channels, id));
        }
    return renumbered;
}
