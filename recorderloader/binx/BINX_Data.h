#pragma once

#include "electrodegeometry/GeographicPoint.h"
#include "recorderloader/binx/BinxInput.h"
#include "recorderloader/binx/BinxRecord.h"
#include "recorderloader/binx/BinxSamplingRate.h"
#include "signalcore/model/Result_Reader.h"

#include <cstdint>
#include <istream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace orvex {
struct TMeasure;
struct TZMeasure;
} // namespace orvex

// One measurement record of a BINX file, answered as a result. The stored
// fields are the public `record`, which the writers of BINX files fill; the
// window count is derived when a record is read. Getters that take isV
// answer for the V (receiver) side when it is true and for the I
// (transmitter) side otherwise. Copyable and movable.
class BINX_Data : public Result_Reader {
public:
    using SamplingRate = BinxSamplingRate;

    // The record version that the system writes.
    static constexpr std::int32_t VERSION = BinxRecord::currentVersion;
    // fillStackData, fillStackError and fillStackSampleIndexes refuse, with
    // std::length_error, the records whose fields describe more than these:
    // the longest standard period (256 s) sampled at the finest rate (1 ms),
    // and a day of stacks of the shortest standard period (0.5 s).
    static constexpr std::uint64_t maxStackSize = 256'000;
    static constexpr std::uint64_t maxStackCount = 345'600;

    // A record with the defaults of the format.
    BINX_Data() = default;
    // Reads one record at the stream's position; the recorder file names
    // complete missing serial numbers (BinxRecorderSerials.h). Throws
    // std::runtime_error "error reading file" when the record is cut short.
    BINX_Data(std::istream& in, const std::vector<std::string>& recorderNames);
    BINX_Data(BinxInput& in, const std::vector<std::string>& recorderNames);
    // A measure of an Orvex measure download (SamrelOrvex_File::TMeasure or
    // SamrelOrvex_File::TZMeasure, the latter with its time). Throws
    // std::out_of_range "invalid stack count" when the measure's stack count
    // is not a number that a stack count can hold.
    explicit BINX_Data(const orvex::TMeasure& measure);
    BINX_Data(const orvex::TZMeasure& measure, const HighPrecisionTime& time);

    BinxRecord record;

    // The number of IP windows found when the record was read (0 to 20).
    std::uint32_t getWindowCount() const { return m_window_count; }
    // The grid origin as a point: latitude/longitude for a LatLong origin,
    // UTM in its zone and hemisphere for a Utm origin, the default point
    // otherwise.
    GeographicPoint getGridGeo() const;
    bool isGlobalGrid() const { return record.globalGrid; }
    std::uint64_t getResultId() const { return record.resultId; }
    std::set<std::uint64_t> getAssociatedResultId() const { return record.associatedResultIds; }
    static SamplingRate getSamplingRate(const HighPrecisionTime& sampleTime);

    // Writes the record in the current record version.
    void writeToFile(std::ostream& out) const;

    void setElectrodeDisposition(ElectrodeDisposition disposition);
    void setStatRegC(std::uint8_t value) { record.txStatus.setStatRegC(value); }
    void setStatRegI(std::uint8_t value) { record.txStatus.setStatRegI(value); }
    void setStatRegP(std::uint8_t value) { record.txStatus.setStatRegP(value); }
    void setEmergency(bool on) { record.txStatus.setEmergency(on); }
    void setOverCurrent(bool on) { record.txStatus.setOverCurrent(on); }
    void setOpenLine(bool on) { record.txStatus.setOpenLine(on); }
    void setOverHeat(bool on) { record.txStatus.setOverHeat(on); }
    void setLowBattery(bool on) { record.txStatus.setLowBattery(on); }
    // Sets one window chargeability; indexes from 20 on are ignored.
    void setMppx(unsigned index, double value);
    // Sets the window chargeabilities from the first (at most 20) values.
    void setMppx(const std::vector<double>& values);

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
#define BINX_DECLARE_STATUS_GETTER(type, name) type name() const override;
    SIGNALCORE_STATUS_GETTERS(BINX_DECLARE_STATUS_GETTER)
#undef BINX_DECLARE_STATUS_GETTER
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

protected:
    // The samples of one stack: the duty-cycle factor times the injection
    // time (a negative one counting as none), in sample times of that side.
    // Throws MessageException "invalid sampling rate" for an unknown
    // sampling-rate code.
    std::uint64_t getStackSize(bool isV) const;

private:
    // getStackSize, refused beyond maxStackSize.
    std::uint64_t boundedStackSize(bool isV) const;
    // The stored stack count, a negative one counting as none.
    std::uint64_t storedStackCount() const;
    // Whether the IP values of that part of the decay are the record's.
    bool isIpSelected(bool ascending) const;

    std::uint32_t m_window_count = 0;
};
