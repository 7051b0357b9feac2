/*
 * Flattens and searches the nested maps that the project lists its channels and devices in,
 * treating an absent key as an ordinary empty result.
 */
#include "viewer/map/core/templates/DeviceChannels.h"

std::vector<DeviceChannel> channelsOfDevice(const ChannelsByKindByDevice& channels,
                                            std::uint64_t deviceId) {
    std::vector<DeviceChannel> ofDevice;
    for (const auto& [kind, byDevice] : channels) {
        // A device may have channels of some kinds only, so a missing entry skips that kind and
        // the search goes on.
        const auto device = byDevice.find(deviceId);
        if (device == byDevice.end())
            continue;
        for (const auto& [statusId, channelIds] : device->second) {
            for (const std::uint64_t channelId : channelIds)
                ofDevice.push_back({statusId, channelId});
        }
    }
    return ofDevice;
}

std::optional<std::uint64_t> findDevice(const DevicesByTypeBySerial& devices, DeviceType_t type,
                                        std::uint16_t serialNumber, std::uint16_t fileNumber) {
    const auto ofType = devices.find(type);
    if (ofType == devices.end())
        return std::nullopt;
    // The key is serial number first, file number second; both are 16-bit, so swapping them would
    // still compile.
    const auto device = ofType->second.find({serialNumber, fileNumber});
    if (device == ofType->second.end())
        return std::nullopt;
    return device->second;
}
