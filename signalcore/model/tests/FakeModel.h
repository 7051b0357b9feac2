/*
 * Lets a test build a recording by hand: a FakeDevice goes into a FakeStatus, and that status,
 * with a quadrupole from dipole(), goes into a FakeChannel. The links are shared pointers, so a
 * test that keeps its own pointer can change a public field and the getters, which read the fields
 * at each call, give the new value. Getters with no field behind them give constants. Flag vectors
 * are sized once, in the constructors; a test that later changes the sample count or the data has
 * to resize them itself.
 */
#pragma once

// Small in-memory implementations of the device, status and channel
// interfaces, with public fields the tests set directly.

#include "electrodegeometry/Electrode.h"
#include "electrodegeometry/GeoSpec.h"
#include "electrodegeometry/Quadrupole.h"
#include "signalcore/model/DeviceStatus.h"
#include "signalcore/model/IV_Channel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fakes {

class FakeDevice : public Device {
public:
    // Both numbers have the same type, so swapped arguments still compile: the user serial comes
    // first.
    FakeDevice(std::uint16_t userSerial, std::uint16_t serial,
               DeviceType_t type = DeviceType_t::VTarkel)
        : userSerial(userSerial), serial(serial), type(type) {}

    std::uint16_t getUserSerialNumber() const override { return userSerial; }
    std::uint16_t getSerialNumber() const override { return serial; }
    DeviceType_t getType() const override { return type; }

    std::uint16_t userSerial;
    std::uint16_t serial;
    DeviceType_t type;
};

// A start whose settings are plain fields; recorded getters not listed give
// 0 or false, except the alarm flags, which tests switch on by `alarms`.
class FakeStatus : public DeviceStatus {
public:
    // The flags in pps are one per sample, all false. The initialisers read the parameters, not
    // the fields of the same name; device is moved from, so its parameter is empty afterwards.
    FakeStatus(std::shared_ptr<Device> device, HighPrecisionTime startTime,
               HighPrecisionTime sampleTime, std::uint64_t nsample)
        : device(std::move(device)), startTime(startTime), sampleTime(sampleTime), nsample(nsample),
          pps(nsample, false) {}

    const std::string& getOrigFile() const override { return origFile; }
    int getGmtOffset() const override { return gmtOffset; }
    void setGmtOffset(int offset) override { gmtOffset = offset; }
    bool hasRx() const override { return alarms; }
    double getRxBat() const override { return 12.5; }
    double getRxTemp() const override { return 20.0; }
    bool hasTx() const override { return alarms; }
    double getTxBat() const override { return 12.5; }
    double getTxTemp() const override { return 20.0; }
    int getMultiTxKey() const override { return 7; }
    const GeographicPoint& getGps() const override { return gps; }
    double getLocalX() const override { return 1.0; }
    double getLocalY() const override { return 2.0; }
    std::uint64_t getStart() const override { return start; }
    std::uint64_t getNsample() const override { return nsample; }
    const HighPrecisionTime& getStartTime() const override { return startTime; }
    const HighPrecisionTime& getSampleTime() const override { return sampleTime; }
    double getTxCurrent() const override { return txCurrent; }
    void setTxCurrent(double current) override { txCurrent = current; }
    std::shared_ptr<Device> getDevice() const override { return device; }
    double getRawOrientation() const override { return 30.0; }
    void setStartTime(const HighPrecisionTime& time) override { startTime = time; }
    std::uint32_t getTrigOffset() const override { return 3; }
    std::uint32_t getTrigSynchro() const override { return 4; }
// Turns one (type, name) pair into an override that casts alarms to the type: false gives 0 and
// true gives 1, for numeric getters as well as for flags.
#define FAKE_GETTER(type, name)                                                                    \
    type name() const override {                                                                   \
        return static_cast<type>(alarms);                                                          \
    }
    // The list macro applies FAKE_GETTER to its entries. The helper is undefined right after, so
    // that it does not reach the files that include this header.
    SIGNALCORE_STATUS_GETTERS(FAKE_GETTER)
#undef FAKE_GETTER
    std::uint8_t statRegC() const override {
        // The three registers give 1, 2 and 3, so a test can tell when two of them are mixed up.
        return 1;
    }
    std::uint8_t statRegI() const override {
        return 2;
    }
    std::uint8_t statRegP() const override {
        return 3;
    }
    ElectrodeDisposition getElectrodeDisposition() const override {
        return disposition;
    }
    void setElectrodeDisposition(ElectrodeDisposition value) override {
        disposition = value;
    }
    bool isTxUsed() const override {
        return txUsed;
    }
    const std::vector<bool>& getPPS() const override {
        return pps;
    }

    std::shared_ptr<Device> device;
    HighPrecisionTime startTime;
    HighPrecisionTime sampleTime;
    std::uint64_t nsample;
    std::vector<bool> pps;
    std::string origFile = "file.vmn";
    GeographicPoint gps{45.0, 3.0, 100.0, 0.0};
    int gmtOffset = 0;
    double txCurrent = 0.0;
    std::uint64_t start = 0;
    // One switch for hasRx, hasTx and the getters made by FAKE_GETTER; they cannot be set apart
    // from one another.
    bool alarms = false;
    bool txUsed = false;
    ElectrodeDisposition disposition = ElectrodeDisposition::Wenner;
};

class FakeChannel : public IV_Channel {
public:
    // The size is taken through this->data because the plain name means the parameter, which has
    // already been moved from and would give no flags. Three samples thus give three false
    // overload flags.
    FakeChannel(std::shared_ptr<DeviceStatus> status, std::uint64_t channel, Quadrupole quadrupole,
                std::vector<double> data, bool isV = true)
        : status(std::move(status)), channel(channel), quadrupole(std::move(quadrupole)),
          data(std::move(data)), overloads(this->data.size(), false), isV(isV) {}

    std::uint64_t getChannel() const override { return channel; }
    double getRsCheck() const override { return 1.0; }
    double getMaxRxV() const override { return 2.0; }
    std::uint8_t getGainIndex() const override { return 3; }
    bool isABused() const override { return abUsed; }
    bool isMNused() const override { return false; }
    double getGain() const override { return 4.0; }
    double getOffset() const override { return 5.0; }
    bool isGapFiller() const override { return gapFiller; }
    const Quadrupole& getQuadrupole() const override { return quadrupole; }
    // Gives write access to the same field the const overload reads, so a change made through it
    // shows in both.
    Quadrupole& getQuadrupole() override { return quadrupole; }
    bool getIsV() const override { return isV; }
    const std::vector<double>& getData() const override { return data; }
    const std::vector<bool>& getOverloads() const override { return overloads; }
    std::shared_ptr<DeviceStatus> getDeviceStatus() const override { return status; }

    std::shared_ptr<DeviceStatus> status;
    std::uint64_t channel;
    Quadrupole quadrupole;
    std::vector<double> data;
    // Has to stay declared after data: members are initialised in declaration order, and the
    // constructor sizes this vector from data.
    std::vector<bool> overloads;
    bool isV;
    bool abUsed = false;
    bool gapFiller = false;
};

// Electrodes x metres east of one origin, on the surface.
inline const GeographicPoint& fieldOrigin() {
    // Built once, at the first call, and kept until the program ends, so the reference stays valid
    // and the electrodes made here are all given the same origin.
    static const GeographicPoint origin(45.0, 3.0, 0.0, 0.0);
    return origin;
}

// Makes a new object at each call, even for a number and position already used; compare electrodes
// from separate calls by content, not by pointer.
inline std::shared_ptr<Electrode> electrodeAt(unsigned number, double east) {
    return std::make_shared<Electrode>(number, east, 0.0, 0.0, 0.0,
                                       GeoSpec(GeoSpec::CoordType::Metric, true), fieldOrigin());
}

// A-B far away on the line, M and N at the given positions.
inline Quadrupole dipole(double mEast, double nEast) {
    // M and N are numbered 10 plus their position, cut to a whole number: 5.0 gives 15, and so
    // does 5.5. Positions less than a metre apart may therefore share a number. Keep positions at
    // -7 or above: -8 would give 2, the number of B, and a sum of -1 or less has no defined
    // conversion to unsigned.
    return Quadrupole(electrodeAt(1, -100.0), electrodeAt(2, 500.0),
                      electrodeAt(unsigned(10 + mEast), mEast),
                      electrodeAt(unsigned(10 + nEast), nEast));
}

// Takes whole seconds only; a fraction is cut off in the conversion, so 0.5 would give zero.
inline HighPrecisionTime seconds(std::int64_t s) {
    return HighPrecisionTime::s_second * s;
}

} // namespace fakes
