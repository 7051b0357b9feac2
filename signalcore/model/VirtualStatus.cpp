#include "signalcore/model/VirtualStatus.h"

#include <stdexcept>
#include <utility>

VirtualStatus::VirtualStatus(std::shared_ptr<DeviceStatus> first,
                             std::shared_ptr<DeviceStatus> second,
                             std::shared_ptr<VirtualBareStatus> bare)
    : BareForwardingStatus(std::move(bare)), m_first(std::move(first)),
      m_second(std::move(second)) {
    const BareDeviceStatus* firstBare = m_first.get();
    const BareDeviceStatus* secondBare = m_second.get();
    if (m_bare->getFirstStatus().get() != firstBare ||
        m_bare->getSecondStatus().get() != secondBare)
        throw std::runtime_error("bogus bare status in virtual status");
    const std::vector<bool>& firstPps = m_first->getPPS();
    const std::vector<bool>& secondPps = m_second->getPPS();
    const std::uint64_t firstOffset = m_bare->componentOffset(*m_first, firstPps.size());
    const std::uint64_t secondOffset = m_bare->componentOffset(*m_second, secondPps.size());
    m_pps.resize(m_bare->getNsample());
    for (std::uint64_t k = 0; k < m_pps.size(); ++k)
        m_pps[k] = firstPps[firstOffset + k] && secondPps[secondOffset + k];
}

const std::vector<bool>& VirtualStatus::getPPS() const {
    return m_pps;
}
