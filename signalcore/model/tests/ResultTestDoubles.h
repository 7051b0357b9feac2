/*
 * Lets a test assemble a recording by hand and put chosen values into a computed result. A device
 * goes into a status, a status into one or more channels, and the channels into a result through
 * the member access at the end. The objects are held by shared pointers, so a change to a status
 * after its channels are built is seen through those channels. Getters that the tests don't steer
 * return fixed neutral values. Sample count and channel data are set separately, and nothing here
 * keeps them in step.
 */
#pragma once

// In-memory devices, starts and channels for the result tests, and the
// synchronisation's access to the computed results' members.

#include "electrodegeometry/Quadrupole.h"
#include "signalcore/model/ComputedInjectionResult.h"
#include "signalcore/model/Device.h"
#include "signalcore/model/DeviceStatus.h"
#include "signalcore/model/IV_Channel.h"
#include "signalcore/model/tests/ResultWiring.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace resulttest {

// Holds two separate serial numbers, the user's and the device's own, so a test can give them
// different values and see which one the code reads. The type is the same for every instance.
class StubDevice : public Device {
public:
    StubDevice(std::uint16_t userSerial, std::uint16_t serial)
        : m_user_serial(userSerial), m_serial(serial) {}
    std::uint16_t getUserSerialNumber() const override { return m_user_serial; }
    std::uint16_t getSerialNumber() const override { return m_serial; }
    DeviceType_t getType() const override { return DeviceType_t::VTarkel; }

private:
    std::uint16_t m_user_serial;
    std::uint16_t m_serial;
};

// A start: its device, start number, first-sample time and sample time.
class StubStatus : public DeviceStatus {
public:
    // A new status has no samples: getNsample() returns 0 until setSampleCount() is called. The
    // start number and the start time are independent values, returned by getStart() and
    // getStartTime().
    StubStatus(std::shared_ptr<Device> device, std::uint64_t start, HighPrecisionTime startTime,
               HighPrecisionTime sampleTime)
        : m_device(std::move(device)), m_start(start), m_start_time(startTime),
          m_sample_time(sampleTime) {}

    const std::string& getOrigFile() const override { return m_orig_file; }
    int getGmtOffset() const override { return 0; }
    // Ignores its argument, as setTxCurrent() and setElectrodeDisposition() do: after
    // setTxCurrent(5.0), getTxCurrent() still returns 0.0. Of the overridden setters written out
    // here, setStartTime() is the one that stores its value.
    void setGmtOffset(int) override {}
    bool hasRx() const override { return false; }
    double getRxBat() const override { return s_default_bat; }
    double getRxTemp() const override { return s_default_temp; }
    bool hasTx() const override { return false; }
    double getTxBat() const override { return s_default_bat; }
    double getTxTemp() const override { return s_default_temp; }
    int getMultiTxKey() const override { return 0; }
    const GeographicPoint& getGps() const override { return m_gps; }
    double getLocalX() const override { return 0.0; }
    double getLocalY() const override { return 0.0; }
    std::uint64_t getStart() const override { return m_start; }
    // Derived from the PPS vector, so the count and the vector that getPPS() returns cannot
    // disagree.
    std::uint64_t getNsample() const override { return m_pps.size(); }
    const HighPrecisionTime& getStartTime() const override { return m_start_time; }
    const HighPrecisionTime& getSampleTime() const override { return m_sample_time; }
    double getTxCurrent() const override { return 0.0; }
    void setTxCurrent(double) override {}
    std::shared_ptr<Device> getDevice() const override { return m_device; }
    double getRawOrientation() const override { return 0.0; }
    void setStartTime(const HighPrecisionTime& startTime) override { m_start_time = startTime; }
    std::uint32_t getTrigOffset() const override { return 0; }
    std::uint32_t getTrigSynchro() const override { return 0; }
// SIGNALCORE_STATUS_GETTERS applies this macro to its list of type and name pairs, and each pair
// becomes an override that returns a value-initialised object, such as 0 for a number. The macro
// is removed right after use so that it does not leak into files including this header.
#define RESULTTEST_STUB_GETTER(type, name)                                                         \
    type name() const override {                                                                   \
        return type{};                                                                             \
    }
    SIGNALCORE_STATUS_GETTERS(RESULTTEST_STUB_GETTER)
#undef RESULTTEST_STUB_GETTER
    std::uint8_t statRegC() const override {
        return 0;
    }
    std::uint8_t statRegI() const override {
        return 0;
    }
    std::uint8_t statRegP() const override {
        return 0;
    }
    ElectrodeDisposition getElectrodeDisposition() const override {
        return ElectrodeDisposition::Unknown;
    }
    void setElectrodeDisposition(ElectrodeDisposition) override {}
    bool isTxUsed() const override {
        return false;
    }
    const std::vector<bool>& getPPS() const override {
        return m_pps;
    }

    // Replaces the whole vector, so earlier contents are lost: after setSampleCount(100) there are
    // 100 samples, with no PPS flag set on any of them.
    void setSampleCount(std::size_t count) {
        m_pps.assign(count, false);
    }

private:
    std::shared_ptr<Device> m_device;
    std::uint64_t m_start;
    HighPrecisionTime m_start_time;
    HighPrecisionTime m_sample_time;
    std::string m_orig_file = "stub";
    GeographicPoint m_gps;
    std::vector<bool> m_pps;
};

// The description of a channel: its number, start, electrodes and Rs check.
template <class Base> class StubChannelBase : public Base {
public:
    // Channels built from the same status pointer share that status, whereas each keeps its own
    // quadrupole. The flag isV tells a voltage channel from a current one.
    StubChannelBase(std::uint64_t number, std::shared_ptr<StubStatus> status, Quadrupole quadrupole,
                    bool isV, double rsCheck = 0.0)
        : m_number(number), m_status(std::move(status)), m_quadrupole(std::move(quadrupole)),
          m_is_v(isV), m_rs_check(rsCheck) {}

    std::uint64_t getChannel() const override { return m_number; }
    double getRsCheck() const override { return m_rs_check; }
    double getMaxRxV() const override { return 0.0; }
    std::uint8_t getGainIndex() const override { return 0; }
    bool isABused() const override { return true; }
    bool isMNused() const override { return true; }
    double getGain() const override { return 1.0; }
    double getOffset() const override { return 0.0; }
    bool isGapFiller() const override { return false; }
    const Quadrupole& getQuadrupole() const override { return m_quadrupole; }
    // Gives out the stored quadrupole itself, so a test can change the electrodes of a channel
    // that is already part of a result.
    Quadrupole& getQuadrupole() override { return m_quadrupole; }
    bool getIsV() const override { return m_is_v; }

protected:
    std::uint64_t m_number;
    // Kept as the concrete stub type; the derived classes convert it to the base type that their
    // own status getter has to return.
    std::shared_ptr<StubStatus> m_status;
    Quadrupole m_quadrupole;
    bool m_is_v;
    double m_rs_check;
};

// A channel without samples.
class BareStubChannel : public StubChannelBase<BareIV_Channel> {
public:
    using StubChannelBase::StubChannelBase;
    // This getter is what BareIV_Channel needs beyond the shared description. The returned pointer
    // refers to the same status object that was passed to the constructor.
    std::shared_ptr<BareDeviceStatus> getBareDeviceStatus() const override { return m_status; }
};

// A channel with samples.
class StubChannel : public StubChannelBase<IV_Channel> {
public:
    using StubChannelBase::StubChannelBase;
    const std::vector<double>& getData() const override { return m_data; }
    const std::vector<bool>& getOverloads() const override { return m_overloads; }
    std::shared_ptr<DeviceStatus> getDeviceStatus() const override { return m_status; }

    // Sizes the overload flags from the data before moving it away; in the reverse order, size()
    // would be asked of a moved-from vector. Every call clears the flags, so both vectors have
    // equal length. The sample count of the status does not change.
    void setData(std::vector<double> data) {
        m_overloads.assign(data.size(), false);
        m_data = std::move(data);
    }

private:
    std::vector<double> m_data;
    std::vector<bool> m_overloads;
};

// An electrode x metres east of a fixed surface point; at infinity with
// x = 1e7.
std::shared_ptr<Electrode> electrodeAt(unsigned number, double x);

// Wenner array of spacing 10 m: K = 2 pi 10 (half space).
Quadrupole wenner();

// The tag of the tests' access to the computed results' members.
struct ResultTestTag;

} // namespace resulttest

// The stack processing builds and fills computed results; the tests get the
// same access through their own specialisation.
template <> struct ResultMemberAccess<resulttest::ResultTestTag> : ResultWiring {
    // Plain values for one polarity. The field order matters, since callers fill it with bare
    // braces, as in {1.5, 0.15, 2.5, 0.25}.
    struct Polarity {
        double vp;
        double vp_error;
        double in;
        double in_error;
    };
    // Values for one partial result, also filled by position. Mind the names: ip is the single
    // value that ends up in the result's m_ip, while the vector m_ip here ends up in its m_m_ip.
    struct Part {
        double ip;
        double ip_error;
        std::vector<double> m_ip;
        std::vector<double> m_ip_error;
        std::vector<double> curve;
        std::vector<double> curve_error;
    };

    // Goes through the constructor from within this specialisation, so a test can create a part
    // without having a whole injection result.
    static ComputedIPPartialResult newPart(std::uint64_t windowCount, std::uint64_t curveLength) {
        return ComputedIPPartialResult(windowCount, curveLength);
    }
    static ComputedIPResult newPolarity(std::uint64_t windowCount, std::uint64_t curveLength) {
        return ComputedIPResult(windowCount, curveLength);
    }
    static void setPolarity(ComputedIPResult& result, const Polarity& values) {
        result.m_polarization_voltage = values.vp;
        result.m_polarization_voltage_error = values.vp_error;
        result.m_injected_current = values.in;
        result.m_injected_current_error = values.in_error;
    }
    // Overwrites the vectors along with their lengths, so the sizes given to newPart() do not
    // survive and are not compared with the new ones.
    static void setPart(ComputedIPPartialResult& result, const Part& values) {
        result.m_ip = values.ip;
        result.m_ip_error = values.ip_error;
        result.m_m_ip = values.m_ip;
        result.m_m_ip_error = values.m_ip_error;
        result.m_curve = values.curve;
        result.m_curve_error = values.curve_error;
    }
    static void setInjectionType(ComputedInjectionResult& result, InjectionType type) {
        result.m_injection_type = type;
    }
    // Takes its arguments by value and moves them in; a caller may hand over temporaries or keep
    // its own copies.
    static void setNames(ComputedInjectionResult& result, std::string frontDetector,
                         BareInjectionResult::FilterList dataFilters, std::string psExtractor) {
        result.m_front_detector_name = std::move(frontDetector);
        result.m_data_filters = std::move(dataFilters);
        result.m_ps_extractor = std::move(psExtractor);
    }
    static void setPolarizationComputeType(ComputedInjectionResult& result,
                                           PolarizationComputeType type) {
        result.m_polarization_compute_type = type;
    }
    // Gives every member of the result a value other than its initial one.
    static void fillEveryMember(ComputedInjectionResult& result, std::shared_ptr<BareIV_Channel> v,
                                std::shared_ptr<BareIV_Channel> i);
};

using ResultAccess = ResultMemberAccess<resulttest::ResultTestTag>;
