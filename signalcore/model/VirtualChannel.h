#pragma once

#include "signalcore/model/BareForwardingChannel.h"
#include "signalcore/model/VirtualBareChannel.h"
#include "signalcore/model/VirtualStatus.h"

#include <memory>
#include <utility>
#include <vector>

// The samples of a virtual dipole: sample k is the signed sum of the two
// channels' samples at the same instant, and it is overloaded when either of
// them is. Every channel setting is its bare channel's.
class VirtualChannel : public BareForwardingChannel<VirtualBareChannel> {
public:
    // Throws std::runtime_error when `bare` was not built from these two
    // channels, when `status` is not the start of `bare`, or when the
    // channels' samples do not cover the virtual start.
    VirtualChannel(std::shared_ptr<IV_Channel> first, std::shared_ptr<IV_Channel> second,
                   std::shared_ptr<VirtualBareChannel> bare, std::shared_ptr<VirtualStatus> status);

    const std::vector<double>& getData() const override { return m_data; }
    const std::vector<bool>& getOverloads() const override { return m_overloads; }
    std::shared_ptr<DeviceStatus> getDeviceStatus() const override { return m_status; }

private:
    std::shared_ptr<IV_Channel> m_first;
    std::shared_ptr<IV_Channel> m_second;
    std::shared_ptr<VirtualStatus> m_status;
    std::vector<double> m_data;
    std::vector<bool> m_overloads;
};
