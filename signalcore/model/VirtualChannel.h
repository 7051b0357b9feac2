#pragma once

#include "signalcore/model/IV_Channel.h"
#include "signalcore/model/VirtualBareChannel.h"
#include "signalcore/model/VirtualStatus.h"

#include <memory>
#include <utility>
#include <vector>

// The samples of a virtual dipole: sample k is the signed sum of the two
// channels' samples at the same instant, and it is overloaded when either of
// them is. Every channel setting is its bare channel's.
class VirtualChannel : public IV_Channel {
public:
    // Throws std::runtime_error when `bare` was not built from these two
    // channels, when `status` is not the start of `bare`, or when the
    // channels' samples do not cover the virtual start.
    VirtualChannel(std::shared_ptr<IV_Channel> first, std::shared_ptr<IV_Channel> second,
                   std::shared_ptr<VirtualBareChannel> bare, std::shared_ptr<VirtualStatus> status);

    const std::shared_ptr<VirtualBareChannel>& getBare() const { return m_bare; }

    std::uint64_t getChannel() const override { return m_bare->getChannel(); }
    double getRsCheck() const override { return m_bare->getRsCheck(); }
    double getMaxRxV() const override { return m_bare->getMaxRxV(); }
    std::uint8_t getGainIndex() const override { return m_bare->getGainIndex(); }
    bool isABused() const override { return m_bare->isABused(); }
    bool isMNused() const override { return m_bare->isMNused(); }
    double getGain() const override { return m_bare->getGain(); }
    double getOffset() const override { return m_bare->getOffset(); }
    bool isGapFiller() const override { return m_bare->isGapFiller(); }
    std::shared_ptr<BareDeviceStatus> getBareDeviceStatus() const override {
        return m_bare->getBareDeviceStatus();
    }
    const Quadrupole& getQuadrupole() const override {
        return std::as_const(*m_bare).getQuadrupole();
    }
    Quadrupole& getQuadrupole() override { return m_bare->getQuadrupole(); }
    bool getIsV() const override { return m_bare->getIsV(); }

    const std::vector<double>& getData() const override { return m_data; }
    const std::vector<bool>& getOverloads() const override { return m_overloads; }
    std::shared_ptr<DeviceStatus> getDeviceStatus() const override { return m_status; }

private:
    std::shared_ptr<IV_Channel> m_first;
    std::shared_ptr<IV_Channel> m_second;
    std::shared_ptr<VirtualBareChannel> m_bare;
    std::shared_ptr<VirtualStatus> m_status;
    std::vector<double> m_data;
    std::vector<bool> m_overloads;
};
