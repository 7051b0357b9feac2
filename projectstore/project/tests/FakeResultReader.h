#pragma once

#include "signalcore/model/Result_Reader.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace resultimporttests {

// What a fake record gives for one side (false I, true V). The defaults
// describe the I side: unit 3456 (user serial 12) started at second 1000.
struct FakeSide {
    std::uint64_t period = 6;
    std::uint16_t serial = 3456;
    std::uint16_t userSerial = 12;
    DeviceType_t type = DeviceType_t::ITarkel;
    std::uint64_t channel = 0;
    HighPrecisionTime startTime = HighPrecisionTime(1000, 0);
    HighPrecisionTime sampleTime = HighPrecisionTime(0, 10'000'000);
    int gmtOffset = 1;
    int multiTxKey = 2;
    double rxBat = 3.5;
    double rxTemp = 4.5;
    double txBat = 5.5;
    double txTemp = 6.5;
    double txCurrent = 7.5;
    double maxRxV = 8.5;
    double gain = 9.5;
    double offset = 10.5;
    double offsetX = 11.5;
    double offsetY = 12.5;
    double orientation = 0.0;
    std::uint8_t gainIndex = 13;
    bool abUsed = true;
    bool mnUsed = false;
    bool gapFiller = true;
    bool hasElecNum = false;
    GeoSpec gpsSpec = GeoSpec(GeoSpec::CoordType::LatLong, true);
    double gpsX = 45.0;
    double gpsY = 3.0;
    double gpsZ = 100.0;
    std::uint64_t overloadedSamples = 14;
    // Two stacks of 3 samples: positive from 0, negative from 3.
    Result_Reader::StackBoundaries stacks = {{0, StackPhase::Positive}, {3, StackPhase::Negative}};
    std::vector<double> stackData = {-1.5, -2.5, -3.5, -4.5, -5.5, -6.5};
    std::vector<double> stackError = {0.125, 0.25, 0.375, 0.5, 0.625, 0.75};
};

// What a fake record gives for one electrode. Coordinates are metres east,
// north and up of the start's point.
struct FakeElectrode {
    bool ofV = false;
    std::array<double, 4> position{};
    // The recorded coordinates; the position when not set.
    std::array<double, 4> raw{};
    GeoSpec geoSpec = GeoSpec(GeoSpec::CoordType::Metric, true);
    // Its x throws std::runtime_error "broken electrode".
    bool broken = false;
};

// The status run of a record: one member per getter, named as it.
struct FakeStatusRun {
#define FAKE_STATUS_MEMBER(type, name) type name{};
    SIGNALCORE_STATUS_GETTERS(FAKE_STATUS_MEMBER)
#undef FAKE_STATUS_MEMBER
};

// One phase of one polarity of a record: its eight values in the order of
// the stored members (M, its error, Cole-Cole M, its error, c, its error,
// tau, its error), and its curves and window values with their errors.
struct FakePhase {
    std::array<double, 8> values{};
    std::vector<double> curve;
    std::vector<double> curveError;
    std::vector<double> windowValues;
    std::vector<double> windowErrors;
};

// A record of a result file whose every value is a member: by default a
// measurement of two units, the I unit (electrodes A and B, at x 0 and 30)
// and the V unit (M and N, at x 10 and 20; period 8, channel 1, serial 81,
// user serial 7, started at second 1000.5), with every number distinct.
// Phase p is 0 positive ascending, 1 positive descending, 2 negative
// ascending, 3 negative descending. `brokenFilters` makes
// getPostProcessingFilters throw std::runtime_error "broken record".
class FakeResultReader : public Result_Reader {
public:
    FakeResultReader();

    static std::size_t phaseIndex(bool positive, bool ascending);
    FakeSide& side(bool isV) { return isV ? v : i; }
    const FakeSide& side(bool isV) const { return isV ? v : i; }

    FakeSide i;
    FakeSide v;
    std::array<FakeElectrode, 4> electrodes;
    FakeStatusRun status;
    std::array<FakePhase, 4> phases;
    // Vp, its error, In, its error: [0] positive, [1] negative.
    std::array<std::array<double, 4>, 2> polarities{};
    std::vector<std::uint64_t> tm = {20, 22, 25, 29};
    std::uint64_t positiveStacks = 1;
    std::uint64_t negativeStacks = 1;
    FilterList dataFilters = {{"lowpass", 3}, {"notch", 50}};
    FilterList postFilters = {{"median", 7}};
    std::string frontDetector = "edge";
    std::string psExtractor = "alternating";
    std::string origFile = "survey.binx";
    std::string seqFile = "sequence.seq";
    double rsCheck = 15.5;
    double spontaneousPotential = 16.5;
    double spontaneousPotentialError = 17.5;
    double waterDepthValue = 18.5;
    double waterResistivityValue = 19.5;
    std::uint64_t vDelay = 60;
    std::uint64_t vEnd = 61;
    int ppsOffset = -22;
    std::uint32_t samrel = 23;
    std::uint32_t trigSync = 24;
    std::uint16_t spacing = 25;
    std::uint16_t sounderOffset = 26;
    std::uint16_t delayBeforeAcq = 27;
    bool lostPPS = true;
    bool ignore = false;
    bool ignoreM = true;
    bool noisy = true;
    bool rxOnly = false;
    bool sexagesimal = false;
    InjectionType injectionType = InjectionType::RhoAndIP;
    StatisticFunctionType statFunction = StatisticFunctionType::Median;
    PolarizationComputeType polarizationComputeType = PolarizationComputeType::ExpoFit;
    ResultComputationType computationType = ResultComputationType::BatchComputed;
    MErrorUnit mErrorUnit{};
    bool brokenFilters = false;

    bool getIgnore() const override;
    bool getIgnoreM() const override;
    ElectrodeDisposition getElectrodeDisposition() const override;
    double waterDepth() const override;
    double waterResistivity() const override;
    std::uint8_t statRegC() const override;
    std::uint8_t statRegI() const override;
    std::uint8_t statRegP() const override;
    std::uint32_t samrelNumber() const override;
    std::uint32_t trigSyncChannel() const override;
    std::uint16_t spacing10cm() const override;
    std::uint16_t offsetSounderCm() const override;
    std::uint16_t delayBeforeAcquisition() const override;
    std::uint8_t getGainIndex(bool isV) const override;
    bool isABused(bool isV) const override;
    bool isMNused(bool isV) const override;
    double getGain(bool isV) const override;
    double getOffset(bool isV) const override;
    std::uint32_t getTrigSynchro() const override;
    std::uint32_t getTrigOffset() const override;
#define FAKE_STATUS_GETTER(type, name) type name() const override;
    SIGNALCORE_STATUS_GETTERS(FAKE_STATUS_GETTER)
#undef FAKE_STATUS_GETTER
    bool isGapFiller(bool isV) const override;
    std::uint16_t getSerialNumber(bool isV) const override;
    std::uint16_t getUserSerialNumber(bool isV) const override;
    DeviceType_t getType(bool isV) const override;
    HighPrecisionTime getStartTime(bool isV) const override;
    HighPrecisionTime getSampleTime(bool isV) const override;
    double getRsCheck() const override;
    double getTxCurrent(bool isV) const override;
    int getGmtOffset(bool isV) const override;
    double getRxBat(bool isV) const override;
    double getRxTemp(bool isV) const override;
    double getTxBat(bool isV) const override;
    double getTxTemp(bool isV) const override;
    int getMultiTxKey(bool isV) const override;
    double getMaxRxV(bool isV) const override;
    double getGpsX(bool isV) const override;
    double getGpsY(bool isV) const override;
    double getGpsZ(bool isV) const override;
    GeoSpec getGpsSpec(bool isV) const override;
    double getGridOrientation(bool isV) const override;
    double getOffsetX(bool isV) const override;
    double getOffsetY(bool isV) const override;
    std::uint64_t getElectrodeNum(ElectrodeName electrode) const override;
    bool getElectrodeOfV(ElectrodeName electrode) const override;
    double getElectrodeX(ElectrodeName electrode) const override;
    double getElectrodeY(ElectrodeName electrode) const override;
    double getElectrodeZ(ElectrodeName electrode) const override;
    double getElectrodeDepth(ElectrodeName electrode) const override;
    GeoSpec getElectrodeSpec(ElectrodeName electrode) const override;
    double getElectrodeRawX(ElectrodeName electrode) const override;
    double getElectrodeRawY(ElectrodeName electrode) const override;
    double getElectrodeRawZ(ElectrodeName electrode) const override;
    double getElectrodeRawDepth(ElectrodeName electrode) const override;
    bool hasSexagesimalGpsLatLong() const override;
    bool hasElecNum(bool isV) const override;
    double getSpontaneousPotential() const override;
    double getSpontaneousPotentialError() const override;
    void fillStackSampleIndexes(bool isV, StackBoundaries& boundaries) const override;
    std::uint64_t getStart(bool isV) const override;
    std::uint64_t getChan(bool isV) const override;
    std::uint64_t getVDelay() const override;
    std::uint64_t getVEnd() const override;
    void fillTM(std::vector<std::uint64_t>& boundaries) const override;
    void fillStackData(bool isV, std::vector<double>& data) const override;
    void fillStackError(bool isV, std::vector<double>& errors) const override;
    std::uint64_t getNStack(bool positive) const override;
    std::uint64_t getPeriod(bool isV) const override;
    double getPolarizationVoltage(bool positive) const override;
    double getInjectedCurrent(bool positive) const override;
    double getPolarizationVoltageError(bool positive) const override;
    double getInjectedCurrentError(bool positive) const override;
    double getIp(bool positive, bool ascending) const override;
    double getIpError(bool positive, bool ascending) const override;
    double getColeColeM(bool positive, bool ascending) const override;
    double getColeColeTau(bool positive, bool ascending) const override;
    double getColeColeC(bool positive, bool ascending) const override;
    double getColeColeMError(bool positive, bool ascending) const override;
    double getColeColeTauError(bool positive, bool ascending) const override;
    double getColeColeCError(bool positive, bool ascending) const override;
    void fillCurve(bool positive, bool ascending, std::vector<double>& curve) const override;
    void fillCurveError(bool positive, bool ascending, std::vector<double>& errors) const override;
    void fillMIp(bool positive, bool ascending, std::vector<double>& values) const override;
    void fillMIpError(bool positive, bool ascending, std::vector<double>& errors) const override;
    bool getLostPPS() const override;
    int getPPSOffset() const override;
    bool isNoisy() const override;
    InjectionType getInjectionType() const override;
    bool isRXOnly() const override;
    std::string getFrontDetectorName() const override;
    FilterList getDataFilters() const override;
    std::string getPSExtractor() const override;
    FilterList getPostProcessingFilters() const override;
    std::string getOrigFile() const override;
    std::string getSeqFile() const override;
    std::uint64_t getOverloadedSamples(bool isV) const override;
    StatisticFunctionType getStatFunction() const override;
    PolarizationComputeType getPolarizationComputeType() const override;
    MErrorUnit getMErrorUnit() const override;
    ResultComputationType getComputationType() const override;

private:
    const FakeElectrode& electrode(ElectrodeName name) const;
    const FakePhase& phase(bool positive, bool ascending) const;
};

} // namespace resultimporttests
