#pragma once

#include "commonkit/ProgressCallback.h"
#include "readers/jnrloader/JNR_Start.h"
#include "signalcore/model/IV_File_ReaderImpl.h"

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

// A JNR recording (".jnr") of a Samrel quosh, Velst quosh or Tavon unit,
// read whole on construction (JnrTagLoop, then validateJnrStarts) and served
// from memory. Each start has its own header (the footer when the unit
// closed the start), sample period and channels; values are served in the
// file's raw units divided by 1000. A recording whose sample numbering
// breaks is served as a start up to the break and resumed starts after it
// (JNR_Start), each at the time of its first sample.
//
// Start indexes out of range throw std::out_of_range "invalid vector
// subscript", channel and quadrupole indexes of 20 or more std::out_of_range
// "invalid array<T, N> subscript". Movable, not copyable.
class JNR_File : public IV_File_ReaderImpl<JNR_File> {
public:
    static const std::string s_type_name;
    static const std::vector<std::string> s_extensions_list;
    static const std::uint64_t s_registration_id;

    // Throws std::invalid_argument "invalid file: " + path unless the path
    // ends in ".jnr" (lower case), "cannot open file " + path when the file
    // cannot be opened, and the errors of the reading.
    explicit JNR_File(const std::string& path);
    JNR_File(const std::string& path, ProgressCallback& progress);
    // Reads a stream from its position; `name` is the reader's path and
    // names the file in the log messages.
    JNR_File(std::istream& in, const std::string& name, ProgressCallback& progress);
    JNR_File(const JNR_File&) = delete;
    JNR_File& operator=(const JNR_File&) = delete;
    JNR_File(JNR_File&&) = default;
    JNR_File& operator=(JNR_File&&) = default;
    ~JNR_File() override = default;

    // A reader of a file taken as a current (I) recording: no channel is a
    // V channel. The caller owns the reader.
    static JNR_File* AsI(const std::string& path);
    static JNR_File* AsI(const std::string& path, ProgressCallback& progress);

    const JNR_Start& get_start(std::uint64_t start) const;
    // The footer of the start when it has one, else its start header.
    const JNR_FileHeader& get_header(std::uint64_t start) const;
    const std::vector<JNR_FileData>& get_data(std::uint64_t start) const;

    DeviceType_t getType() const override;
    std::vector<std::uint64_t> getNStart() const override;
    std::uint64_t getNStarts() const override { return m_starts.size(); }
    std::uint16_t getSerialNumber() const override;
    std::uint16_t getUserSerialNumber() const override;
    std::vector<std::uint64_t> getNChannel(std::uint64_t start) const override;
    std::uint64_t getNChannels(std::uint64_t start) const override;
    std::uint64_t getNsample(std::uint64_t start) const override;
    HighPrecisionTime getStartTime(std::uint64_t start) const override;
    HighPrecisionTime getSampleTime(std::uint64_t start) const override;
    SignalCoreContainer getDataContainer(std::uint64_t start) const override;
    // fillData and fillOverload throw std::domain_error "channel does not
    // exists" for a channel not below getNChannels.
    void fillData(std::uint64_t start, std::uint64_t channel, std::vector<double>& data) override;
    void fillOverload(std::uint64_t start, std::uint64_t channel,
                      std::vector<bool>& overloads) override;
    void fillPPS(std::uint64_t start, std::vector<bool>& pps) override;
    double getRsCheck(std::uint64_t start, std::uint64_t channel) const override;
    double getTxCurrent(std::uint64_t start) const override;
    double getMaxRxV(std::uint64_t start, std::uint64_t channel) const override;
    std::uint8_t getGainIndex(std::uint64_t start, std::uint64_t channel) const override;
    bool isABused(std::uint64_t start, std::uint64_t quadrupole) const override;
    bool isMNused(std::uint64_t start, std::uint64_t quadrupole) const override;
    double getGain(std::uint64_t start, std::uint64_t channel) const override;
    double getOffset(std::uint64_t start, std::uint64_t channel) const override;
    std::uint32_t getTrigSynchro(std::uint64_t start) const override;
    std::uint32_t getTrigOffset(std::uint64_t start) const override;
#define JNR_FILE_DECLARE_GETTER(type, name) type name(std::uint64_t start) const override;
    SIGNALCORE_STATUS_GETTERS(JNR_FILE_DECLARE_GETTER)
#undef JNR_FILE_DECLARE_GETTER
    std::uint8_t statRegC(std::uint64_t start) const override;
    std::uint8_t statRegI(std::uint64_t start) const override;
    std::uint8_t statRegP(std::uint64_t start) const override;
    bool isGapFiller(std::uint64_t start, std::uint64_t quadrupole) const override;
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
    // The stored orientation less 90 degrees; the raw form as stored.
    double getGridOrientation(std::uint64_t start) const override;
    double getGridOrientationRaw(std::uint64_t start) const override;
    double getOffsetX(std::uint64_t start) const override;
    double getOffsetY(std::uint64_t start) const override;
    // Electrode e of quadrupole q of the start's header.
    double getElectrodeX(std::uint64_t start, std::uint64_t quadrupole,
                         ElectrodeName electrode) const override;
    double getElectrodeY(std::uint64_t start, std::uint64_t quadrupole,
                         ElectrodeName electrode) const override;
    double getElectrodeZ(std::uint64_t start, std::uint64_t quadrupole,
                         ElectrodeName electrode) const override;
    double getElectrodeDepth(std::uint64_t start, std::uint64_t quadrupole,
                             ElectrodeName electrode) const override;
    GeoSpec getElectrodeSpec(std::uint64_t start, std::uint64_t quadrupole,
                             ElectrodeName electrode) const override;
    bool hasSexagesimalGpsLatLong() const override {
        return true;
    }
    bool isV(std::uint64_t start, std::uint64_t channel) const override;
    bool hasElecNum(std::uint64_t start) const override;
    ElectrodeDisposition getElectrodeDisposition(std::uint64_t start) const override;
    bool isTxUsed(std::uint64_t start) const override;

private:
    void read(std::istream& in, ProgressCallback& progress);
    const JNR_MeasureConfig& config(std::uint64_t start) const;
    const JNR_Start& startWithChannel(std::uint64_t start, std::uint64_t channel) const;
    const JNR_Geo& electrode(std::uint64_t start, std::uint64_t quadrupole,
                             ElectrodeName name) const;
    bool isType2(std::uint64_t start) const;

    std::vector<JNR_Start> m_starts;
    bool m_as_I = false;
};
