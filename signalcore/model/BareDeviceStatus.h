#pragma once

#include "electrodegeometry/ElectrodeDisposition.h"
#include "electrodegeometry/GeographicPoint.h"
#include "platform/chronokit/HighPrecisionTime.h"
#include "signalcore/model/Device.h"
#include "signalcore/model/StatusGetters.h"

#include <cstdint>
#include <memory>
#include <string>

// One start of a unit: one continuous recording with its settings and state,
// without the samples. Implemented over the project file and by the virtual
// statuses; the order of the virtual operations is part of the interface.
class BareDeviceStatus {
public:
    // Battery and temperature of a status that records none.
    static constexpr double s_default_bat = 0.0;
    static constexpr double s_default_temp = -300.0;

    BareDeviceStatus() = default;
    BareDeviceStatus(const BareDeviceStatus&) = default;
    BareDeviceStatus(BareDeviceStatus&&) = default;
    BareDeviceStatus& operator=(const BareDeviceStatus&) = default;
    BareDeviceStatus& operator=(BareDeviceStatus&&) = default;
    virtual ~BareDeviceStatus() = default;

    virtual const std::string& getOrigFile() const = 0;
    virtual int getGmtOffset() const = 0;
    virtual void setGmtOffset(int offset) = 0;
    virtual bool hasRx() const = 0;
    virtual double getRxBat() const = 0;
    virtual double getRxTemp() const = 0;
    virtual bool hasTx() const = 0;
    virtual double getTxBat() const = 0;
    virtual double getTxTemp() const = 0;
    virtual int getMultiTxKey() const = 0;
    virtual const GeographicPoint& getGps() const = 0;
    virtual double getLocalX() const = 0;
    virtual double getLocalY() const = 0;
    virtual std::uint64_t getStart() const = 0;
    virtual std::uint64_t getNsample() const = 0;
    // Time of sample 0.
    virtual const HighPrecisionTime& getStartTime() const = 0;
    // Start time + sample time x sample count: just after the last sample.
    virtual HighPrecisionTime getStopTime() const;
    // The stop time of a start of these times and count; std::overflow_error
    // "time of sample out of range" when a nanosecond count cannot hold it.
    static HighPrecisionTime stopTimeOf(const HighPrecisionTime& startTime,
                                        const HighPrecisionTime& sampleTime,
                                        std::uint64_t nSample);
    // Start time + sample time x index.
    virtual HighPrecisionTime getTime(std::uint64_t index) const;
    // Sample time x sample count.
    virtual HighPrecisionTime getDuration() const;
    virtual const HighPrecisionTime& getSampleTime() const = 0;
    virtual double getTxCurrent() const = 0;
    virtual void setTxCurrent(double current) = 0;
    virtual std::shared_ptr<Device> getDevice() const = 0;
    virtual double getRawOrientation() const = 0;
    virtual void setStartTime(const HighPrecisionTime& startTime) = 0;
    virtual std::uint32_t getTrigOffset() const = 0;
    virtual std::uint32_t getTrigSynchro() const = 0;
#define SIGNALCORE_DECLARE_GETTER(type, name) virtual type name() const = 0;
    SIGNALCORE_STATUS_GETTERS(SIGNALCORE_DECLARE_GETTER)
#undef SIGNALCORE_DECLARE_GETTER
    virtual std::uint8_t statRegC() const = 0;
    virtual std::uint8_t statRegI() const = 0;
    virtual std::uint8_t statRegP() const = 0;
    virtual ElectrodeDisposition getElectrodeDisposition() const = 0;
    virtual void setElectrodeDisposition(ElectrodeDisposition disposition) = 0;
    virtual bool isTxUsed() const = 0;

    // The very same device object, then equal start times, sample counts and
    // sample times.
    bool operator==(const BareDeviceStatus& other) const;

    // Moves the start time forward (or backward) by delta.
    void offsetTime(const HighPrecisionTime& delta, bool forward);
};
