#pragma once

#include "recorderloader/bin/BinIpWindows.h"
#include "signalcore/model/Result_Reader.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

class BIN_File;

// One 308-byte record of a BIN file: the result of one V dipole of one
// injection sequence, with the I and V recordings it came from. The record
// carries no curve, no stack and no processing choice; those operations
// answer the meter's fixed values. Copyable and movable.
class BIN_Data : public Result_Reader {
public:
    // Reads the record at the stream's position; `file` resolves the names
    // of the recordings. Throws std::runtime_error "error reading file" for a
    // field that cannot be read whole, "bin data version not implemented"
    // for a record version other than 3, "problem with I file name" or
    // "problem with V file name" when a recording name is of the other
    // kind; the errors of BIN_File::getFullPath and of the name decoding
    // pass through.
    BIN_Data(std::istream& in, const BIN_File& file);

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
#define BIN_STATUS_GETTER(type, name)                                                              \
    type name() const override {                                                                   \
        return m_status_run.name;                                                                  \
    }
    SIGNALCORE_STATUS_GETTERS(BIN_STATUS_GETTER)
#undef BIN_STATUS_GETTER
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

private:
    // The recorded settings and counters of the start, one member per getter
    // of the status run under the getter's own name. A BIN record holds none
    // of them but VAB; the meter always runs with its GPS on.
    struct StatusRun {
#define BIN_STATUS_MEMBER(type, name) type name{};
        SIGNALCORE_STATUS_GETTERS(BIN_STATUS_MEMBER)
#undef BIN_STATUS_MEMBER
    };

    // The serial numbers and the start time that a recording's name carries.
    struct Recording {
        std::uint16_t serialNumber = 0;
        std::uint16_t userSerialNumber = 0;
        HighPrecisionTime start;
    };

    using Coordinates = std::array<float, 4>;

    void readFields(std::istream& in);
    static Recording decodeRecording(const BIN_File& file, std::uint16_t nameIndex, bool expectVmn);
    HighPrecisionTime correctedDate(double storedDate) const;
    const Recording& recording(bool isV) const;

    // The fields in file order; the kept ones are read to stay in step and
    // mean nothing to the system.
    std::int16_t m_array_code = 0;
    std::uint16_t m_version = 0;
    float m_period_time_ms = 0.0f;
    float m_delay_ms = 0.0f;
    std::uint16_t m_kept_at_12 = 0;
    std::uint16_t m_ignore = 0;
    Coordinates m_x{};
    Coordinates m_y{};
    Coordinates m_z{};
    float m_spontaneous_potential = 0.0f;
    float m_polarization_voltage = 0.0f;
    float m_injected_current = 0.0f;
    float m_kept_at_76 = 0.0f;
    float m_m = 0.0f;
    float m_kept_at_84 = 0.0f;
    BinIpWindowWidths m_window_widths{};
    std::array<float, binIpWindowCount> m_window_m{};
    std::uint8_t m_channel_byte = 0; // bits 0-3 the V channel, bits 4-7 kept
    std::uint8_t m_flag_byte = 0;    // overload, kept, quiet, gap filler
    std::uint16_t m_kept_at_250 = 0;
    std::array<char, 12> m_orig_file{};
    float m_gps_x = 0.0f;
    float m_gps_y = 0.0f;
    float m_stack_count = 0.0f; // the stored count plus 2
    float m_rs_check = 0.0f;
    // VAB is kept in the status run.
    float m_tx_bat = 0.0f;
    float m_rx_bat = 0.0f;
    float m_temperature = 0.0f;
    double m_stored_date = 0.0;
    std::uint16_t m_i_name_index = 0;
    std::uint16_t m_v_name_index = 0;

    // Computed while reading.
    std::size_t m_valid_windows = 0;
    Recording m_i_recording;
    Recording m_v_recording;
    HighPrecisionTime m_start_time;
    StatusRun m_status_run;
};
