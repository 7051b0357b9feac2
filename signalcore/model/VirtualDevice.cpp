#include "signalcore/model/VirtualDevice.h"

#include <stdexcept>
#include <utility>

namespace {

std::uint16_t negatedDouble(std::uint16_t serial) {
    return static_cast<std::uint16_t>(0u - 2u * serial);
}

}  // namespace

VirtualDevice::VirtualDevice(std::shared_ptr<Device> first, std::shared_ptr<Device> second)
    : m_first(std::move(first)), m_second(std::move(second)) {
    if (m_first == m_second)
        throw std::runtime_error("cannot build virtual device using only one device");
}

std::uint16_t VirtualDevice::getUserSerialNumber() const { return negatedDouble(m_first->getUserSerialNumber()); }

std::uint16_t VirtualDevice::getSerialNumber() const { return negatedDouble(m_first->getSerialNumber()); }

DeviceType_t VirtualDevice::getType() const { return DeviceType_t::Virtual; }

std::string VirtualDevice::getName() const {
    return "Virtual-" + m_first->getName() + "-" + m_second->getName();
}
