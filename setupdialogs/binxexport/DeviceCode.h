#pragma once

#include "electrodegeometry/DeviceType.h"

#include <cstdint>

namespace om_utils {

// The BINX device code of a device model: 7 for the Tarkel units, 3 for the
// Samrel and Velst meters, 6 SamrelQuosh, 4 VelstQuosh, -9 to -1 for the
// models 9 to 17, 8 to 10 for the models 20 to 22, 5 for any other.
std::int16_t binxDeviceCode(DeviceType_t type);

} // namespace om_utils
