#pragma once

#include "signalcore/model/Device.h"

#include <cstdint>
#include <memory>
#include <string>

// The unit of a virtual dipole: two real devices whose channels share an
// electrode. Its serial numbers are derived from the first device only.
class VirtualDevice : public Device {
public:
    // Throws std::runtime_error when both are the same object.
    VirtualDevice(std::shared_ptr<Device> first, std::shared_ptr<Device> second);

    // -(2 x the first device's user serial number), in 16 bits.
    std::uint16_t getUserSerialNumber() const override;
    // -(2 x the first device's serial number), in 16 bits.
    std::uint16_t getSerialNumber() const override;
    DeviceType_t getType() const override;
    // "Virtual-<first name>-<second name>".
    std::string getName() const override;

    const std::shared_ptr<Device>& getFirstDevice() const { return m_first; }
    const std::shared_ptr<Device>& getSecondDevice() const { return m_second; }

private:
    std::shared_ptr<Device> m_first;
    std::shared_ptr<Device> m_second;
};
