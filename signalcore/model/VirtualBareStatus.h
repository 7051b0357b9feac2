#pragma once

#include "signalcore/model/BareDeviceStatus.h"
#include "signalcore/model/VirtualDevice.h"

#include <cstdint>
#include <memory>
#include <string>

// The start of a virtual device: the time that two overlapping starts of its
// two devices both cover, at their common sample time. Alarms and presence
// flags are asked of both starts at each call; every other recorded setting
// is 0 (or false), battery and temperature the defaults of a status without
// them.
class VirtualBareStatus : public BareDeviceStatus {
public:
    // Throws std::runtime_error when the starts do not belong to the virtual
    // device's two devices (object identity), when their sample times differ
    // or when they do not overlap.
    VirtualBareStatus(std::shared_ptr<BareDeviceStatus> first,
                      std::shared_ptr<BareDeviceStatus> second,
                      std::shared_ptr<VirtualDevice> device);

    const std::shared_ptr<BareDeviceStatus>& getFirstStatus() const { return m_first; }
    const std::shared_ptr<BareDeviceStatus>& getSecondStatus() const { return m_second; }

    // Index in `component` (the first or the second start) of virtual sample
    // 0. Throws std::runtime_error unless the component's `available`
    // samples hold all the virtual samples from there on.
    std::uint64_t componentOffset(const BareDeviceStatus& component, std::uint64_t available) const;

    const std::string& getOrigFile() const override;
    int getGmtOffset() const override;
    void setGmtOffset(int offset) override;
    bool hasRx() const override;
    double getRxBat() const override;
    double getRxTemp() const override;
    bool hasTx() const override;
    double getTxBat() const override;
    double getTxTemp() const override;
    int getMultiTxKey() const override;
    const GeographicPoint& getGps() const override;
    double getLocalX() const override;
    double getLocalY() const override;
    std::uint64_t getStart() const override;
    std::uint64_t getNsample() const override;
    const HighPrecisionTime& getStartTime() const override;
    const HighPrecisionTime& getSampleTime() const override;
    double getTxCurrent() const override;
    void setTxCurrent(double current) override;
    std::shared_ptr<Device> getDevice() const override;
    double getRawOrientation() const override;
    void setStartTime(const HighPrecisionTime& startTime) override;
    std::uint32_t getTrigOffset() const override;
    std::uint32_t getTrigSynchro() const override;
#define SIGNALCORE_DECLARE_GETTER(type, name) type name() const override;
    SIGNALCORE_STATUS_GETTERS(SIGNALCORE_DECLARE_GETTER)
#undef SIGNALCORE_DECLARE_GETTER
    std::uint8_t statRegC() const override;
    std::uint8_t statRegI() const override;
    std::uint8_t statRegP() const override;
    ElectrodeDisposition getElectrodeDisposition() const override;
    void setElectrodeDisposition(ElectrodeDisposition disposition) override;
    bool isTxUsed() const override;

private:
    bool eitherSays(bool (BareDeviceStatus::*flag)() const) const;

    std::shared_ptr<BareDeviceStatus> m_first;
    std::shared_ptr<BareDeviceStatus> m_second;
    std::shared_ptr<VirtualDevice> m_device;
    std::string m_orig_file;
    GeographicPoint m_gps;
    HighPrecisionTime m_start_time;
    HighPrecisionTime m_sample_time;
    std::uint64_t m_nsample = 0;
    int m_gmt_offset = 0;
    double m_tx_current = 0.0;
    std::uint64_t m_start = 0;
    ElectrodeDisposition m_electrode_disposition = ElectrodeDisposition::Unknown;
};
