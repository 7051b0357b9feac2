#pragma once

#include "platform/ftd2xx/Backend.h"

namespace ftd2xx {

// Real FTDI converters through libftdi and libusb: every converter with the
// FTDI vendor id and one of its standard product ids counts, in the order
// libusb lists them. Without USB access (no device nodes, no permission) the
// count and the opening fail cleanly.
class LibFtdiBackend : public Backend {
public:
    Status deviceCount(std::uint32_t& count) override;
    Status openDevice(int index, std::unique_ptr<Device>& device) override;
    Status libraryVersion(std::uint32_t& version) override;
};

} // namespace ftd2xx
