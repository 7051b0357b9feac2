#pragma once

#include "electrodegeometry/DeviceType.h"
#include "platform/h5/CompoundType.h"

#include <cstdint>

// One row of the devices table: a recorder unit. The struct has the layout
// of the file's compound type (every member at a multiple of its own size),
// so the compound serves as file and memory type for whole rows.
struct Project_Device_t {
    std::uint64_t ID{};
    DeviceType_t type{};
    std::uint16_t serial{};
    std::uint16_t user_serial{};
};

// The compound of Project_Device_t: 16 bytes, bytes 14 and 15 padding.
h5::CompoundType createDeviceType();
