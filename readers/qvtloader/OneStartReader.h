#pragma once

#include "electrodegeometry/ElectrodeDisposition.h"
#include "electrodegeometry/ElectrodeName.h"
#include "electrodegeometry/GeoSpec.h"
#include "platform/chronokit/HighPrecisionTime.h"
#include "signalcore/model/IV_File_ReaderImpl.h"
#include "signalcore/model/StatusGetters.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The answers shared by the readers of the one-start voltage recorders (the
// QVT and VOMA units): the file holds one start, numbered 0, and every start
// argument is ignored. Such a unit records no status: what it does not
// record answers 0, false or 0.0, the voltage limit is the largest double and
// the number of injections is unknown (-1). Electrodes are numbered relative
// to an origin: A 0, B 1, M 2 + channel, N 3 + channel. The reader T gives
// its samples, times and unit numbers, and overrides what its format records.
template <class T> class OneStartReader : public IV_File_ReaderImpl<T> {
public:
    explicit OneStartReader(const std::string& path) : IV_File_ReaderImpl<T>(path) {}

    std::vector<std::uint64_t> getNStart() const override { return {0}; }
    std::uint64_t getNStarts() const override { return 1; }
    double getRsCheck(std::uint64_t, std::uint64_t) const override { return 0.0; }
    double getTxCurrent(std::uint64_t) const override { return 0.0; }
    double getMaxRxV(std::uint64_t, std::uint64_t) const override {
        return std::numeric_limits<double>::max();
    }
    std::uint8_t getGainIndex(std::uint64_t, std::uint64_t) const override { return 0; }
    bool isABused(std::uint64_t, std::uint64_t) const override { return false; }
    bool isMNused(std::uint64_t, std::uint64_t) const override { return false; }
    std::uint32_t getTrigSynchro(std::uint64_t) const override { return 0; }
    std::uint32_t getTrigOffset(std::uint64_t) const override { return 0; }
#define ONE_START_STATUS_GETTER(type, name)                                                        \
    type name(std::uint64_t) const override {                                                      \
        return statusAnswer<type>(#name);                                                          \
    }
    SIGNALCORE_STATUS_GETTERS(ONE_START_STATUS_GETTER)
#undef ONE_START_STATUS_GETTER
    std::uint8_t statRegC(std::uint64_t) const override {
        return 0;
    }
    std::uint8_t statRegI(std::uint64_t) const override {
        return 0;
    }
    std::uint8_t statRegP(std::uint64_t) const override {
        return 0;
    }
    bool isGapFiller(std::uint64_t, std::uint64_t) const override {
        return false;
    }
    int getGmtOffset(std::uint64_t) const override {
        return 0;
    }
    double getRxBat(std::uint64_t) const override {
        return 0.0;
    }
    double getRxTemp(std::uint64_t) const override {
        return 0.0;
    }
    double getTxBat(std::uint64_t) const override {
        return 0.0;
    }
    double getTxTemp(std::uint64_t) const override {
        return 0.0;
    }
    int getMultiTxKey(std::uint64_t) const override {
        return 0;
    }
    double getGpsX(std::uint64_t) const override {
        return 0.0;
    }
    double getGpsY(std::uint64_t) const override {
        return 0.0;
    }
    double getGpsZ(std::uint64_t) const override {
        return 0.0;
    }
    GeoSpec getGpsSpec(std::uint64_t) const override {
        return GeoSpec(false, 0, GeoSpec::CoordType::LatLong, false, 0);
    }
    double getGridOrientation(std::uint64_t) const override {
        return 0.0;
    }
    double getOffsetX(std::uint64_t) const override {
        return 0.0;
    }
    double getOffsetY(std::uint64_t) const override {
        return 0.0;
    }
    double getElectrodeX(std::uint64_t, std::uint64_t, ElectrodeName) const override {
        return 0.0;
    }
    double getElectrodeY(std::uint64_t, std::uint64_t, ElectrodeName) const override {
        return 0.0;
    }
    double getElectrodeZ(std::uint64_t, std::uint64_t, ElectrodeName) const override {
        return 0.0;
    }
    double getElectrodeDepth(std::uint64_t, std::uint64_t, ElectrodeName) const override {
        return 0.0;
    }
    GeoSpec getElectrodeSpec(std::uint64_t, std::uint64_t channel,
                             ElectrodeName electrode) const override {
        std::uint64_t index = electrodeIndex(electrode);
        if (electrode == ElectrodeName::M || electrode == ElectrodeName::N)
            index += channel;
        return GeoSpec(false, static_cast<unsigned>(index), GeoSpec::CoordType::Metric, false, 0);
    }
    bool hasSexagesimalGpsLatLong() const override {
        return false;
    }
    bool isV(std::uint64_t, std::uint64_t) const override {
        return true;
    }
    bool hasElecNum(std::uint64_t) const override {
        return false;
    }
    ElectrodeDisposition getElectrodeDisposition(std::uint64_t) const override {
        return ElectrodeDisposition::Unknown;
    }
    bool isTxUsed(std::uint64_t) const override {
        return false;
    }

protected:
    // The duration of one sample at `rate` samples per second, rounded to
    // the nearest nanosecond (a truncated period would make the time base
    // drift). Throws std::logic_error "corrupted file : no sampling rate in "
    // + path for a rate not above 0, and "corrupted file : sampling rate too
    // high in " + path for one whose period rounds to 0.
    static HighPrecisionTime checkedSampleTime(std::int64_t rate, const std::string& path) {
        if (rate <= 0)
            throw std::logic_error("corrupted file : no sampling rate in " + path);
        const HighPrecisionTime sampleTime(1.0 / static_cast<double>(rate));
        if (sampleTime.toNanoseconds() == 0)
            throw std::logic_error("corrupted file : sampling rate too high in " + path);
        return sampleTime;
    }

    // One flag per raw sample: its magnitude is above the converter's range
    // (0x7FFFF0).
    static std::vector<bool> overloadFlags(const std::vector<std::int32_t>& raw) {
        constexpr std::int64_t limit = 8388592;
        std::vector<bool> flags(raw.size());
        for (std::size_t i = 0; i < raw.size(); ++i) {
            const std::int64_t value = raw[i];
            flags[i] = value > limit || value < -limit;
        }
        return flags;
    }

private:
    template <class V> static constexpr V statusAnswer(std::string_view getter) {
        if (getter == "getNInjection")
            return static_cast<V>(-1);
        return V{};
    }
};
