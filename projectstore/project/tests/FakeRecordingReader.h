#pragma once

#include "electrodegeometry/GeoSpec.h"
#include "platform/chronokit/HighPrecisionTime.h"
#include "projectstore/storage/ChannelRecord.h"
#include "projectstore/storage/StatusRecord.h"
#include "signalcore/model/IV_File_Reader.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace importtests {

// One electrode of a fake channel.
struct FakeElectrode {
    GeoSpec geoSpec{GeoSpec::CoordType::Metric, true};
    // x, y, z and depth as the reader converts them, and as the file records them.
    std::array<double, 4> position{};
    std::array<double, 4> recorded{};
};

// One channel of a fake start.
struct FakeChannel {
    std::uint64_t index = 0;
    bool isV = true;
    // The settings the channel getters give: rsCheck, maxRx, gain, offset,
    // gainIndex, ABUsed, MNUsed and gapFiller.
    Project_Channel_t settings{};
    std::array<FakeElectrode, 4> electrodes{};
    std::vector<double> samples;
    std::vector<bool> overloads;
};

// One start of a fake recording.
struct FakeStart {
    std::uint64_t number = 0;
    HighPrecisionTime startTime;
    HighPrecisionTime sampleTime = HighPrecisionTime::s_millisecond * 10;
    std::uint64_t nSample = 0;
    std::vector<bool> pps;
    std::vector<FakeChannel> channels;
    // What the status getters give, by the column each fills; its ID,
    // device, start index, GPS position, times and sample count are not
    // read.
    Project_Status_t status{};
    GeoSpec gpsSpec{GeoSpec::CoordType::Undefined, true};
    double gpsX = 0.0;
    double gpsY = 0.0;
    double gpsZ = 0.0;
    bool hasElecNum = false;
    // fillData of this start throws std::runtime_error "damaged samples".
    bool failsSamples = false;
};

// The unit of a fake recording.
struct FakeUnit {
    DeviceType_t type = DeviceType_t::VTarkel;
    std::uint16_t serial = 0;
    std::uint16_t userSerial = 0;
};

// A recording reader that answers from tables: every getter gives the
// value of its start, channel or electrode. getGridOrientation gives the
// recorded orientation + 0.25, so that only getGridOrientationRaw gives
// what the status stores.
class FakeRecordingReader : public IV_File_Reader {
public:
    FakeRecordingReader(const std::string& path, FakeUnit unit, std::vector<FakeStart> starts);

    std::vector<FakeStart>& starts() { return m_starts; }
    bool sexagesimal = false;

    DeviceType_t getType() const override { return m_unit.type; }
    std::vector<std::uint64_t> getNStart() const override;
    std::uint16_t getSerialNumber() const override { return m_unit.serial; }
    std::uint16_t getUserSerialNumber() const override { return m_unit.userSerial; }
    std::vector<std::uint64_t> getNChannel(std::uint64_t start) const override;
    std::uint64_t getNsample(std::uint64_t start) const override;
    HighPrecisionTime getStartTime(std::uint64_t start) const override;
    HighPrecisionTime getSampleTime(std::uint64_t start) const override;
    SignalCoreContainer getDataContainer(std::uint64_t start) const override;
    void fillData(std::uint64_t start, std::uint64_t channel, std::vector<double>& data) override;
    void fillOverload(std::uint64_t start, std::uint64_t channel,
                      std::vector<bool>& overloads) override;
    void fillPPS(std::uint64_t start, std::vector<bool>& pps) override;
    double getRsCheck(std::uint64_t start, std::uint64_t channel) const override;
    double getTxCurrent(std::uint64_t start) const override;
    double getMaxRxV(std::uint64_t start, std::uint64_t channel) const override;
    std::uint8_t getGainIndex(std::uint64_t start, std::uint64_t channel) const override;
    bool isABused(std::uint64_t start, std::uint64_t channel) const override;
    bool isMNused(std::uint64_t start, std::uint64_t channel) const override;
    double getGain(std::uint64_t start, std::uint64_t channel) const override;
    double getOffset(std::uint64_t start, std::uint64_t channel) const override;
    std::uint32_t getTrigSynchro(std::uint64_t start) const override;
    std::uint32_t getTrigOffset(std::uint64_t start) const override;
#define FAKE_DECLARE_GETTER(type, name) type name(std::uint64_t start) const override;
    SIGNALCORE_STATUS_GETTERS(FAKE_DECLARE_GETTER)
#undef FAKE_DECLARE_GETTER
    std::uint8_t statRegC(std::uint64_t start) const override;
    std::uint8_t statRegI(std::uint64_t start) const override;
    std::uint8_t statRegP(std::uint64_t start) const override;
    bool isGapFiller(std::uint64_t start, std::uint64_t channel) const override;
    int getGmtOffset(std::uint64_t start) const override;
    double getRxBat(std::uint64_t start) const override;
    double getRxTemp(std::uint64_t start) const override;
    double getTxBat(std::uint64_t start) const override;
    double getTxTemp(std::uint64_t start) const override;
    int getMultiTxKey(std::uint64_t start) const override;
    double getGpsX(std::uint64_t start) const override;
    double getGpsY(std::uint64_t start) const override;
    double getGpsZ(std::uint64_t start) const override;
    GeoSpec getGpsSpec(std::uint64_t start) const override;
    double getGridOrientation(std::uint64_t start) const override;
    double getGridOrientationRaw(std::uint64_t start) const override;
    double getOffsetX(std::uint64_t start) const override;
    double getOffsetY(std::uint64_t start) const override;
    double getElectrodeX(std::uint64_t start, std::uint64_t channel,
                         ElectrodeName electrode) const override;
    double getElectrodeY(std::uint64_t start, std::uint64_t channel,
                         ElectrodeName electrode) const override;
    double getElectrodeZ(std::uint64_t start, std::uint64_t channel,
                         ElectrodeName electrode) const override;
    double getElectrodeDepth(std::uint64_t start, std::uint64_t channel,
                             ElectrodeName electrode) const override;
    GeoSpec getElectrodeSpec(std::uint64_t start, std::uint64_t channel,
                             ElectrodeName electrode) const override;
    bool hasSexagesimalGpsLatLong() const override {
        return sexagesimal;
    }
    bool isV(std::uint64_t start, std::uint64_t channel) const override;
    bool hasElecNum(std::uint64_t start) const override;
    double getElectrodeRawX(std::uint64_t start, std::uint64_t channel,
                            ElectrodeName electrode) const override;
    double getElectrodeRawY(std::uint64_t start, std::uint64_t channel,
                            ElectrodeName electrode) const override;
    double getElectrodeRawZ(std::uint64_t start, std::uint64_t channel,
                            ElectrodeName electrode) const override;
    double getElectrodeRawDepth(std::uint64_t start, std::uint64_t channel,
                                ElectrodeName electrode) const override;
    ElectrodeDisposition getElectrodeDisposition(std::uint64_t start) const override;
    bool isTxUsed(std::uint64_t start) const override;
    std::uint64_t getTypeId() const override {
        return 0;
    }
    std::string getTypeName() const override {
        return "FAKE";
    }
    std::vector<std::string> getExtensionsList() const override {
        return {".fake"};
    }

private:
    // std::out_of_range for a start or channel the tables do not hold.
    const FakeStart& start(std::uint64_t number) const;
    const FakeChannel& channel(std::uint64_t start, std::uint64_t index) const;
    const FakeElectrode& electrode(std::uint64_t start, std::uint64_t channel,
                                   ElectrodeName name) const;

    FakeUnit m_unit;
    std::vector<FakeStart> m_starts;
};

// A start of `nSample` samples of 10 ms from `startSecond` with V channels
// of the given indices, each value telling its start, channel and sample
// apart: sample i of channel c is 1000 c + i + number / 8. Electrode r
// (A 0 .. N 3) of channel c lies at x = 10 c + r, y = r.
FakeStart countingStart(std::uint64_t number, std::int64_t startSecond, std::uint64_t nSample,
                        const std::vector<std::uint64_t>& channels);

} // namespace importtests
