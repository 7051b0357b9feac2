#pragma once

#include "electrodegeometry/DeviceType.h"
#include "electrodegeometry/ElectrodeDisposition.h"
#include "electrodegeometry/ElectrodeName.h"
#include "electrodegeometry/GeoSpec.h"
#include "platform/chronokit/HighPrecisionTime.h"
#include "signalcore/model/InjectionType.h"
#include "signalcore/model/MErrorUnit.h"
#include "signalcore/model/ResultTypes.h"
#include "signalcore/model/StatusGetters.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// One record of a result file: one measurement joining a V recording
// (receiver) and an I recording (transmitter). A getter taking `isV` answers
// for the V recording when it is true and for the I recording otherwise; one
// taking `positive` for the positive or the negative half of the injection;
// the IP getters take the half and then the part of the decay (ascending or
// descending). The two halves carry opposite signs. The order of the virtual
// operations is part of the interface.
class Result_Reader {
public:
    using FilterList = std::vector<std::pair<std::string, std::uint64_t>>;
    using StackBoundaries = std::vector<std::pair<std::uint64_t, StackPhase>>;

    // Progress text id shown while a result file is read; handed out with
    // SignalCore's other text ids in its load-time sequence.
    static const std::uint64_t s_reading_file_text_id;

    Result_Reader() = default;
    Result_Reader(const Result_Reader&) = default;
    Result_Reader(Result_Reader&&) = default;
    Result_Reader& operator=(const Result_Reader&) = default;
    Result_Reader& operator=(Result_Reader&&) = default;
    virtual ~Result_Reader() = default;

    virtual bool getIgnore() const = 0;
    virtual bool getIgnoreM() const = 0;
    virtual ElectrodeDisposition getElectrodeDisposition() const = 0;
    virtual double waterDepth() const = 0;
    virtual double waterResistivity() const = 0;
    virtual std::uint8_t statRegC() const = 0;
    virtual std::uint8_t statRegI() const = 0;
    virtual std::uint8_t statRegP() const = 0;
    virtual std::uint32_t samrelNumber() const = 0;
    virtual std::uint32_t trigSyncChannel() const = 0;
    virtual std::uint16_t spacing10cm() const = 0;
    virtual std::uint16_t offsetSounderCm() const = 0;
    virtual std::uint16_t delayBeforeAcquisition() const = 0;
    virtual std::uint8_t getGainIndex(bool isV) const = 0;
    virtual bool isABused(bool isV) const = 0;
    virtual bool isMNused(bool isV) const = 0;
    virtual double getGain(bool isV) const = 0;
    virtual double getOffset(bool isV) const = 0;
    virtual std::uint32_t getTrigSynchro() const = 0;
    virtual std::uint32_t getTrigOffset() const = 0;
#define SIGNALCORE_DECLARE_GETTER(type, name) virtual type name() const = 0;
    SIGNALCORE_STATUS_GETTERS(SIGNALCORE_DECLARE_GETTER)
#undef SIGNALCORE_DECLARE_GETTER
    virtual bool isGapFiller(bool isV) const = 0;
    virtual std::uint16_t getSerialNumber(bool isV) const = 0;
    virtual std::uint16_t getUserSerialNumber(bool isV) const = 0;
    virtual DeviceType_t getType(bool isV) const = 0;
    virtual HighPrecisionTime getStartTime(bool isV) const = 0;
    virtual HighPrecisionTime getSampleTime(bool isV) const = 0;
    virtual double getRsCheck() const = 0;
    virtual double getTxCurrent(bool isV) const = 0;
    virtual int getGmtOffset(bool isV) const = 0;
    virtual double getRxBat(bool isV) const = 0;
    virtual double getRxTemp(bool isV) const = 0;
    virtual double getTxBat(bool isV) const = 0;
    virtual double getTxTemp(bool isV) const = 0;
    virtual int getMultiTxKey(bool isV) const = 0;
    virtual double getMaxRxV(bool isV) const = 0;
    virtual double getGpsX(bool isV) const = 0;
    virtual double getGpsY(bool isV) const = 0;
    virtual double getGpsZ(bool isV) const = 0;
    virtual GeoSpec getGpsSpec(bool isV) const = 0;
    virtual double getGridOrientation(bool isV) const = 0;
    // The orientation as the file records it; getGridOrientation by default.
    virtual double getGridOrientationRaw(bool isV) const;
    virtual double getOffsetX(bool isV) const = 0;
    virtual double getOffsetY(bool isV) const = 0;
    virtual std::uint64_t getElectrodeNum(ElectrodeName electrode) const = 0;
    virtual bool getElectrodeOfV(ElectrodeName electrode) const = 0;
    virtual double getElectrodeX(ElectrodeName electrode) const = 0;
    virtual double getElectrodeY(ElectrodeName electrode) const = 0;
    virtual double getElectrodeZ(ElectrodeName electrode) const = 0;
    virtual double getElectrodeDepth(ElectrodeName electrode) const = 0;
    virtual GeoSpec getElectrodeSpec(ElectrodeName electrode) const = 0;
    // The coordinates as the file records them; the converted ones by default.
    virtual double getElectrodeRawX(ElectrodeName electrode) const;
    virtual double getElectrodeRawY(ElectrodeName electrode) const;
    virtual double getElectrodeRawZ(ElectrodeName electrode) const;
    virtual double getElectrodeRawDepth(ElectrodeName electrode) const;
    virtual bool hasSexagesimalGpsLatLong() const = 0;
    virtual bool hasElecNum(bool isV) const = 0;
    virtual double getSpontaneousPotential() const = 0;
    virtual double getSpontaneousPotentialError() const = 0;
    // Sample index and phase of each stack boundary.
    virtual void fillStackSampleIndexes(bool isV, StackBoundaries& boundaries) const = 0;
    virtual std::uint64_t getStart(bool isV) const = 0;
    virtual std::uint64_t getChan(bool isV) const = 0;
    virtual std::uint64_t getVDelay() const = 0;
    virtual std::uint64_t getVEnd() const = 0;
    // The IP-window boundaries.
    virtual void fillTM(std::vector<std::uint64_t>& boundaries) const = 0;
    virtual void fillStackData(bool isV, std::vector<double>& data) const = 0;
    virtual void fillStackError(bool isV, std::vector<double>& errors) const = 0;
    // The stacks of one half; the two halves sum to the stack count.
    virtual std::uint64_t getNStack(bool positive) const = 0;
    // The injection period in samples of that recording; 0 without it.
    virtual std::uint64_t getPeriod(bool isV) const = 0;
    virtual double getPolarizationVoltage(bool positive) const = 0;
    virtual double getInjectedCurrent(bool positive) const = 0;
    virtual double getPolarizationVoltageError(bool positive) const = 0;
    virtual double getInjectedCurrentError(bool positive) const = 0;
    virtual double getIp(bool positive, bool ascending) const = 0;
    virtual double getIpError(bool positive, bool ascending) const = 0;
    virtual double getColeColeM(bool positive, bool ascending) const = 0;
    virtual double getColeColeTau(bool positive, bool ascending) const = 0;
    virtual double getColeColeC(bool positive, bool ascending) const = 0;
    virtual double getColeColeMError(bool positive, bool ascending) const = 0;
    virtual double getColeColeTauError(bool positive, bool ascending) const = 0;
    virtual double getColeColeCError(bool positive, bool ascending) const = 0;
    virtual void fillCurve(bool positive, bool ascending, std::vector<double>& curve) const = 0;
    virtual void fillCurveError(bool positive, bool ascending,
                                std::vector<double>& errors) const = 0;
    virtual void fillMIp(bool positive, bool ascending, std::vector<double>& values) const = 0;
    virtual void fillMIpError(bool positive, bool ascending, std::vector<double>& errors) const = 0;
    virtual bool getLostPPS() const = 0;
    virtual int getPPSOffset() const = 0;
    virtual bool isNoisy() const = 0;
    virtual InjectionType getInjectionType() const = 0;
    virtual bool isRXOnly() const = 0;
    virtual std::string getFrontDetectorName() const = 0;
    virtual FilterList getDataFilters() const = 0;
    virtual std::string getPSExtractor() const = 0;
    virtual FilterList getPostProcessingFilters() const = 0;
    virtual std::string getOrigFile() const = 0;
    virtual std::string getSeqFile() const = 0;
    virtual std::uint64_t getOverloadedSamples(bool isV) const = 0;
    virtual StatisticFunctionType getStatFunction() const = 0;
    virtual PolarizationComputeType getPolarizationComputeType() const = 0;
    virtual MErrorUnit getMErrorUnit() const = 0;
    virtual ResultComputationType getComputationType() const = 0;
};
