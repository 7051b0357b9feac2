#pragma once

#include "projectstore/project/file/ProjectFile.h"

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// The channels of every kind by device and start, as
// ProjectFile::listChansByStatusByDevice gives them.
using ChannelsByKindByDevice =
    std::map<Channel_Data_t, std::map<std::uint64_t, ProjectFile::ChannelsByStatus>>;

// The project's devices by type, then by (serial number, user serial
// number), as ProjectFile::listDeviceByTypeBySerial gives them.
using DevicesByTypeBySerial =
    std::map<DeviceType_t, std::map<std::pair<std::uint16_t, std::uint16_t>, std::uint64_t>>;

// The device of that type, serial number and user serial number (the file
// number of the templates); nothing when the project has none.
std::optional<std::uint64_t> findDevice(const DevicesByTypeBySerial& devices, DeviceType_t type,
                                        std::uint16_t serialNumber, std::uint16_t fileNumber);

// One channel of a device: its start (status) id and its id.
struct DeviceChannel {
    std::uint64_t statusId;
    std::uint64_t channelId;
};

// The channels of the device: kind by kind, then by ascending start id and
// channel id.
std::vector<DeviceChannel> channelsOfDevice(const ChannelsByKindByDevice& channels,
                                            std::uint64_t deviceId);
