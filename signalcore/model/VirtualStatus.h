#pragma once

#include "signalcore/model/BareForwardingStatus.h"
#include "signalcore/model/VirtualBareStatus.h"

#include <memory>
#include <vector>

// A virtual start with its PPS flags: a sample carries the mark when both
// component samples do. Every status operation is its bare status's.
class VirtualStatus : public BareForwardingStatus<VirtualBareStatus> {
public:
    // Throws std::runtime_error when `bare` was not built from these two
    // starts (object identity) or when their PPS flags do not cover it.
    VirtualStatus(std::shared_ptr<DeviceStatus> first, std::shared_ptr<DeviceStatus> second,
                  std::shared_ptr<VirtualBareStatus> bare);

    const std::shared_ptr<DeviceStatus>& getFirstStatus() const { return m_first; }
    const std::shared_ptr<DeviceStatus>& getSecondStatus() const { return m_second; }

    const std::vector<bool>& getPPS() const override;

private:
    std::shared_ptr<DeviceStatus> m_first;
    std::shared_ptr<DeviceStatus> m_second;
    std::vector<bool> m_pps;
};
