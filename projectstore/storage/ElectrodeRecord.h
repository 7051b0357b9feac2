#pragma once

#include "platform/h5/CompoundType.h"

#include <cstdint>

// One row of the electrodes table: an electrode of a device, with its
// geographic location, its raw position as recorded, its raw number and its
// at-infinity flag. Laid out as the file's compound type.
struct Project_Electrode_t {
    std::uint64_t ID{};
    std::uint64_t deviceID{};
    double latitude{};
    double longitude{};
    double altitude{};
    double depth{};
    std::uint64_t raw_num{};
    double raw_x{};
    double raw_y{};
    double raw_z{};
    double raw_depth{};
    bool infinity{};
};

// The compound of Project_Electrode_t: 96 bytes, bytes 89 to 95 padding.
h5::CompoundType createElectrodeType();
