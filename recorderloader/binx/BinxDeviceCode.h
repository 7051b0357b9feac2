#pragma once

#include "electrodegeometry/DeviceType.h"

#include <cstdint>

// The device model of a BINX record's device code, for the V side (isV) or
// the I side: -9 to -1 give the models 9 to 17, 1 to 3 SamrelPro, 4
// VelstQuosh, 6 SamrelQuosh, 7 the Tarkel unit of that side, 8 to 10 the
// models 20 to 22, and every other code Unknown.
DeviceType_t deviceTypeOfBinxCode(std::int16_t code, bool isV);
