#pragma once

#include "electrodegeometry/GeographicPoint.h"
#include "readers/jnrloader/JNR_GridGeo.h"
#include "readers/jnrloader/JNR_Quadrupole.h"
#include "readers/jnrloader/JNR_SequenceHeader.h"
#include "readers/jnrloader/JnrStatusWord.h"
#include "readers/jnrloader/TmqExtension.h"
#include "signalcore/model/Result_Reader.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

// One 4096-byte record of a TMQ result file: the result the unit computed
// for one quadrupole (self-potential, primary voltage, current,
// chargeability and its IP windows, one stacked half period), with the
// unit's sequence header, the quadrupole, the grid and the unit's status.
// Voltages and currents are stored in thousandths and served in units.
// Getters taking isV answer for the V (receiver) side when it is true.
// Copyable and movable.
class TMQ_Data : public Result_Reader {
public:
    static constexpr std::size_t s_size = 4096;
    static constexpr std::size_t s_curve_size = 800;
    static constexpr std::size_t s_n_M_window = 20;
    // fillStackData and fillStackError refuse, with std::length_error "stack
    // too long", the records whose fields describe more samples per period
    // than the longest standard period (256 s) sampled every millisecond.
    static constexpr std::uint64_t s_max_stack_size = 256'000;

    // Reads the record at the stream's position. Throws std::runtime_error
    // "Not samrel file (version = <version word>)" when the version word's
    // high byte is not 0, 1 or 2 (after logging it), and "error reading
    // file" when the record is cut short.
    explicit TMQ_Data(std::istream& in);

    // The grid origin: latitude/longitude or UTM by the grid's coordinate
    // type, the default point for any other. Coordinates or zones outside
    // the geodesy's ranges throw GeographicLib::GeographicErr (a
    // std::runtime_error).
    GeographicPoint getGridGeo() const;

    bool getIgnore() const override { return false; }
    bool getIgnoreM() const override { return false; }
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
#define TMQ_DATA_DECLARE_GETTER(type, name) type name() const override;
    SIGNALCORE_STATUS_GETTERS(TMQ_DATA_DECLARE_GETTER)
#undef TMQ_DATA_DECLARE_GETTER
    bool isGapFiller(bool isV) const override;
    std::uint16_t getSerialNumber(bool isV) const override;
    std::uint16_t getUserSerialNumber(bool isV) const override;
    DeviceType_t getType(bool isV) const override;
    HighPrecisionTime getStartTime(bool isV) const override;
    // The configuration's sampling-rate code (jnrSamplingPeriod).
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
    bool hasSexagesimalGpsLatLong() const override {
        return true;
    }
    bool hasElecNum(bool) const override {
        return true;
    }
    double getSpontaneousPotential() const override;
    double getSpontaneousPotentialError() const override {
        return 0.0;
    }
    void fillStackSampleIndexes(bool isV, StackBoundaries& boundaries) const override;
    std::uint64_t getStart(bool) const override {
        return 0;
    }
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
    double getInjectedCurrentError(bool) const override {
        return 0.0;
    }
    double getIp(bool positive, bool ascending) const override;
    double getIpError(bool positive, bool ascending) const override;
    double getColeColeM(bool, bool) const override {
        return 0.0;
    }
    double getColeColeTau(bool, bool) const override {
        return 0.0;
    }
    double getColeColeC(bool, bool) const override {
        return 0.0;
    }
    double getColeColeMError(bool, bool) const override {
        return 0.0;
    }
    double getColeColeTauError(bool, bool) const override {
        return 0.0;
    }
    double getColeColeCError(bool, bool) const override {
        return 0.0;
    }
    void fillCurve(bool positive, bool ascending, std::vector<double>& curve) const override;
    void fillCurveError(bool positive, bool ascending, std::vector<double>& errors) const override;
    void fillMIp(bool positive, bool ascending, std::vector<double>& values) const override;
    void fillMIpError(bool positive, bool ascending, std::vector<double>& errors) const override;
    bool getLostPPS() const override;
    int getPPSOffset() const override {
        return 0;
    }
    bool isNoisy() const override {
        return false;
    }
    InjectionType getInjectionType() const override;
    bool isRXOnly() const override;
    std::string getFrontDetectorName() const override;
    FilterList getDataFilters() const override {
        return {};
    }
    std::string getPSExtractor() const override;
    FilterList getPostProcessingFilters() const override {
        return {};
    }
    std::string getOrigFile() const override;
    std::string getSeqFile() const override;
    std::uint64_t getOverloadedSamples(bool isV) const override;
    StatisticFunctionType getStatFunction() const override;
    PolarizationComputeType getPolarizationComputeType() const override;
    MErrorUnit getMErrorUnit() const override;
    ResultComputationType getComputationType() const override;

protected:
    // The samples of one injection period of that side; 0 for the I side of
    // a record without current channel.
    std::uint64_t getStackSize(bool isV) const;

private:
    void readIdentity(std::istream& in);
    void readUnitValues(std::istream& in);
    void readResults(std::istream& in);
    void readCurve(std::istream& in);
    std::uint64_t boundedStackSize(bool isV) const;
    // Whether the record's one chargeability belongs to that part of the
    // decay.
    bool holdsIp(bool ascending) const;
    const JNR_Geo& geo(ElectrodeName electrode) const;

    std::uint32_t m_version = 0;
    std::uint16_t m_serial = 0;
    std::array<char, 32> m_orig_file{};
    JNR_SequenceHeader m_config;
    JNR_Quadrupole m_quadrupole;
    JNR_GridGeo m_grid;
    std::uint8_t m_input_range = 0;
    std::uint8_t m_gain_index = 0;
    std::uint16_t m_user_serial = 0;
    std::int32_t m_gmt_offset = 0;
    double m_gain = 0.0;
    double m_offset = 0.0;
    JnrStatusWord m_status;
    std::int32_t m_v_channel = 0;
    std::uint32_t m_trig_sync_channel = 0;
    std::uint32_t m_date = 0;
    std::uint32_t m_trig_offset = 0;
    std::int32_t m_overloaded_samples = 0;
    std::int64_t m_stack_count = 0;
    double m_sp = 0.0;
    double m_vp = 0.0;
    double m_in = 0.0;
    double m_m = 0.0;
    std::array<double, s_n_M_window> m_window_m{};
    double m_vp_deviation = 0.0;
    double m_m_deviation = 0.0;
    double m_rs_check = 0.0;
    double m_vab = 0.0;
    float m_tx_bat = 0.0f;
    float m_tx_temperature = 0.0f;
    float m_rx_bat = 0.0f;
    float m_rx_temperature = 0.0f;
    std::uint32_t m_tx_version = 0;
    TmqExtension m_extension;
    std::array<float, s_curve_size> m_curve{};
};
