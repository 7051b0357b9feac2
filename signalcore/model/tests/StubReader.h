/*
 * Answers the file-reader queries with fixed values instead of anything taken from a file, so a
 * derived reader can be registered, created and queried without real recordings. A concrete reader
 * passes itself as T, which goes on to IV_File_ReaderImpl<T>, and hands its path and progress
 * callback up to the constructor here. The overrides ignore the start, channel and electrode they
 * are given and keep no state, so they can be called in any order with any index. Several answers
 * are non-zero constants, among them the serial numbers, sample time, grid orientation and
 * electrode coordinates.
 */
#pragma once

#include "signalcore/model/BareDeviceStatus.h"
#include "signalcore/model/IV_File_ReaderImpl.h"

#include <string>
#include <vector>

namespace testreaders {

// A reader of nothing: three starts of two channels of no samples, every
// other value 0. The test readers derive from it and only add their names.
template <class T> class StubReader : public IV_File_ReaderImpl<T> {
public:
    // The base gets the path first, then the bar text is set. Both happen before the body of a
    // derived constructor runs, so a RecorderTestReader that throws for a "broken" path has
    // already changed the text.
    StubReader(const std::string& path, ProgressCallback& callback) : IV_File_ReaderImpl<T>(path) {
        callback.SetBarText(static_cast<unsigned>(IV_File_Reader::s_reading_file_page_text_id));
    }

    DeviceType_t getType() const override { return DeviceType_t::VTarkel; }
    std::vector<std::uint64_t> getNStart() const override { return {0, 1, 2}; }
    std::uint16_t getSerialNumber() const override { return 345; }
    std::uint16_t getUserSerialNumber() const override { return 12; }
    std::vector<std::uint64_t> getNChannel(std::uint64_t) const override { return {0, 1}; }
    // No samples for any start, which agrees with the empty vectors from the fill methods below.
    // The sample time stays a real 1 ms, so the step between samples is defined even though there
    // are none.
    std::uint64_t getNsample(std::uint64_t) const override { return 0; }
    HighPrecisionTime getStartTime(std::uint64_t) const override { return {}; }
    HighPrecisionTime getSampleTime(std::uint64_t) const override {
        return HighPrecisionTime::s_millisecond;
    }
    SignalCoreContainer getDataContainer(std::uint64_t) const override {
        return SignalCoreContainer(0, 2);
    }
    // Clearing matters when the caller reuses one vector for several channels: without it the
    // samples of an earlier reader would pass for this one's. The overload and PPS versions follow
    // the same rule.
    void fillData(std::uint64_t, std::uint64_t, std::vector<double>& data) override {
        data.clear();
    }
    void fillOverload(std::uint64_t, std::uint64_t, std::vector<bool>& overloads) override {
        overloads.clear();
    }
    void fillPPS(std::uint64_t, std::vector<bool>& pps) override { pps.clear(); }
    double getRsCheck(std::uint64_t, std::uint64_t) const override { return 0.0; }
    double getTxCurrent(std::uint64_t) const override { return 0.0; }
    double getMaxRxV(std::uint64_t, std::uint64_t) const override { return 0.0; }
    std::uint8_t getGainIndex(std::uint64_t, std::uint64_t) const override { return 0; }
    bool isABused(std::uint64_t, std::uint64_t) const override { return false; }
    bool isMNused(std::uint64_t, std::uint64_t) const override { return false; }
    double getGain(std::uint64_t, std::uint64_t) const override { return 0.0; }
    double getOffset(std::uint64_t, std::uint64_t) const override { return 0.0; }
    std::uint32_t getTrigSynchro(std::uint64_t) const override { return 0; }
    std::uint32_t getTrigOffset(std::uint64_t) const override { return 0; }
// SIGNALCORE_STATUS_GETTERS expands this once per type and name in its list, so a getter added to
// that list gets a stub here without an edit. type{} value-initializes: 0 for a number, false for
// a bool. The macro is undefined right after use so that it does not leak into files including
// this header.
#define STUB_GETTER(type, name)                                                                    \
    type name(std::uint64_t) const override {                                                      \
        return type{};                                                                             \
    }
    SIGNALCORE_STATUS_GETTERS(STUB_GETTER)
#undef STUB_GETTER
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
        return BareDeviceStatus::s_default_bat;
    }
    double getRxTemp(std::uint64_t) const override {
        return BareDeviceStatus::s_default_temp;
    }
    double getTxBat(std::uint64_t) const override {
        return BareDeviceStatus::s_default_bat;
    }
    double getTxTemp(std::uint64_t) const override {
        return BareDeviceStatus::s_default_temp;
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
        return GeoSpec(GeoSpec::CoordType::LatLong, true);
    }
    double getGridOrientation(std::uint64_t) const override {
        // Differs from the -1.0 that JournalTestReader returns from getGridOrientationRaw, so a
        // test can tell which of the two values it was given.
        return 15.0;
    }
    double getOffsetX(std::uint64_t) const override {
        return 0.0;
    }
    double getOffsetY(std::uint64_t) const override {
        return 0.0;
    }
    double getElectrodeX(std::uint64_t, std::uint64_t, ElectrodeName) const override {
        // X, Y, Z and depth are 1, 2, 3 and 4, so a swapped pair of fields shows up. They do not
        // depend on the electrode, so the electrodes of a channel all coincide.
        return 1.0;
    }
    double getElectrodeY(std::uint64_t, std::uint64_t, ElectrodeName) const override {
        return 2.0;
    }
    double getElectrodeZ(std::uint64_t, std::uint64_t, ElectrodeName) const override {
        return 3.0;
    }
    double getElectrodeDepth(std::uint64_t, std::uint64_t, ElectrodeName) const override {
        return 4.0;
    }
    GeoSpec getElectrodeSpec(std::uint64_t, std::uint64_t, ElectrodeName) const override {
        return GeoSpec(GeoSpec::CoordType::Metric, true);
    }
    bool hasSexagesimalGpsLatLong() const override {
        return false;
    }
    bool isV(std::uint64_t, std::uint64_t) const override {
        // Both channels of each start count as voltage channels, in line with isABused and
        // isMNused not depending on the channel either.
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
};

} // namespace testreaders
