/*
 * Maps a device model to its BINX code with one switch, in which several models may share a code,
 * so the model can't always be told from the code.
 */
#include "setupdialogs/binxexport/DeviceCode.h"

namespace om_utils {

namespace {

constexpr std::int16_t s_other_device_code = 5;
// Models 9 to 16 are stored as their value minus this.
constexpr std::int16_t s_negative_code_shift = 18;

} // namespace

// The models are listed one by one, so a new one gets the default code until it has a case here.
std::int16_t binxDeviceCode(DeviceType_t type) {
    switch (type) {
    case DeviceType_t::ITarkel:
    case DeviceType_t::VTarkel:
        return 7;
    case DeviceType_t::Samrel:
    case DeviceType_t::Velst:
    case DeviceType_t::SamrelPro:
        return 3;
    case DeviceType_t::SamrelQuosh:
        return 6;
    case DeviceType_t::VelstQuosh:
        return 4;
    case DeviceType_t::SamrelR2:
    case DeviceType_t::Qm7:
    case DeviceType_t::Kippel:
    case DeviceType_t::Velst10:
    case DeviceType_t::Velst620:
    case DeviceType_t::Velst6:
    case DeviceType_t::SamrelV9:
    case DeviceType_t::SamrelPemo11:
        // Model 9 gives 9 - 18 = -9 and model 16 gives -2, which leaves -1 free for the next case.
        return static_cast<std::int16_t>(static_cast<std::int16_t>(type) - s_negative_code_shift);
    case DeviceType_t::SamrelPemo:
        return -1;
    case DeviceType_t::Qerl3200:
        return 8;
    case DeviceType_t::Qerl6000:
        return 9;
    case DeviceType_t::Qerl12000:
        return 10;
    default:
        return s_other_device_code;
    }
}

} // namespace om_utils
