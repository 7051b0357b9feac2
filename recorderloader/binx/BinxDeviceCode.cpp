#include "recorderloader/binx/BinxDeviceCode.h"

DeviceType_t deviceTypeOfBinxCode(std::int16_t code, bool isV) {
    if (code >= -9 && code <= -1)
        return static_cast<DeviceType_t>(code + 18);
    if (code >= 8 && code <= 10)
        return static_cast<DeviceType_t>(code + 12);
    switch (code) {
    case 1:
    case 2:
    case 3:
        return DeviceType_t::SamrelPro;
    case 4:
        return DeviceType_t::VelstQuosh;
    case 6:
        return DeviceType_t::SamrelQuosh;
    case 7:
        return isV ? DeviceType_t::VTarkel : DeviceType_t::ITarkel;
    default:
        return DeviceType_t::Unknown;
    }
}
