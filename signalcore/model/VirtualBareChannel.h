#pragma once

#include "signalcore/model/BareIV_Channel.h"
#include "signalcore/model/VirtualBareStatus.h"

#include <cstdint>
#include <memory>
#include <utility>

// The dipole of two V channels of a virtual start that share an electrode:
// the shared electrode drops out and the dipole runs between the two others,
// its voltage the signed sum of the two channels' voltages. A and B are the
// first channel's.
class VirtualBareChannel : public BareIV_Channel {
public:
    // Two electrodes closer than this are one.
    static constexpr double s_shared_electrode_tolerance = 0.001;

    // Throws std::runtime_error when the channels do not belong to the two
    // starts of `status`, are not both V channels, or share no electrode.
    VirtualBareChannel(std::shared_ptr<BareIV_Channel> first,
                       std::shared_ptr<BareIV_Channel> second,
                       std::shared_ptr<VirtualBareStatus> status);

    // Both are V channels with an M or N electrode in common.
    static bool canFormVirtualChannel(const std::shared_ptr<BareIV_Channel>& first,
                                      const std::shared_ptr<BareIV_Channel>& second);

    const std::shared_ptr<BareIV_Channel>& getFirstBareChannel() const { return m_first; }
    const std::shared_ptr<BareIV_Channel>& getSecondBareChannel() const { return m_second; }
    // The signs (true for +1) of the first and the second channel's voltage.
    const std::pair<bool, bool>& getSigns() const { return m_signs; }

    std::uint64_t getChannel() const override;
    double getRsCheck() const override;
    double getMaxRxV() const override;
    std::uint8_t getGainIndex() const override;
    bool isABused() const override;
    bool isMNused() const override;
    double getGain() const override;
    double getOffset() const override;
    bool isGapFiller() const override;
    std::shared_ptr<BareDeviceStatus> getBareDeviceStatus() const override;
    const Quadrupole& getQuadrupole() const override;
    Quadrupole& getQuadrupole() override;
    bool getIsV() const override;

private:
    std::shared_ptr<BareIV_Channel> m_first;
    std::shared_ptr<BareIV_Channel> m_second;
    std::pair<bool, bool> m_signs;
    std::shared_ptr<VirtualBareStatus> m_status;
    Quadrupole m_quadrupole;
    std::uint64_t m_channel = 0;
};
