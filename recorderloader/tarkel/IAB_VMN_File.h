#pragma once

#include "commonkit/ProgressCallback.h"
#include "recorderloader/tarkel/IAB_VMN_FileData.h"
#include "recorderloader/tarkel/IAB_VMN_FileHeader.h"
#include "recorderloader/tarkel/TarkelClock.h"
#include "recorderloader/tarkel/TarkelStart.h"
#include "signalcore/model/IV_File_ReaderImpl.h"

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

// A Tarkel recording (".iab"/".irw" from an I unit, ".vmn"/".vrw" from a V
// unit), read whole from a file or a stream on construction and grouped
// into starts (TarkelPageLoop). Samples come every 10 ms; sample i of a
// start lies at its start time + i * 10 ms.
//
// Start indexes out of range throw std::out_of_range "invalid vector
// subscript". Movable, not copyable.
class IAB_VMN_File : public IV_File_ReaderImpl<IAB_VMN_File> {
public:
    static const std::string s_type_name;
    static const std::vector<std::string> s_extensions_list;
    static const std::uint64_t s_registration_id;

    // Kind and unit numbers come from the file name (GetSerials). Throws
    // std::invalid_argument "cannot open file " + path when the file cannot
    // be opened, and the errors of GetSerials and of the reading.
    explicit IAB_VMN_File(const std::string& path, const TarkelClock& clock = TarkelClock());
    IAB_VMN_File(const std::string& path, ProgressCallback& progress,
                 const TarkelClock& clock = TarkelClock());
    // Reads the stream from its current position. The reader's path is
    // "<serial>-<user serial>.vmn" (or ".iab"), as 1234-56.vmn.
    IAB_VMN_File(std::istream& stream, std::uint16_t serialNumber, std::uint16_t userSerialNumber,
                 bool isV, const TarkelClock& clock = TarkelClock());
    IAB_VMN_File(std::istream& stream, std::uint16_t serialNumber, std::uint16_t userSerialNumber,
                 bool isV, ProgressCallback& progress, const TarkelClock& clock = TarkelClock());
    IAB_VMN_File(const IAB_VMN_File&) = delete;
    IAB_VMN_File& operator=(const IAB_VMN_File&) = delete;
    IAB_VMN_File(IAB_VMN_File&&) = default;
    IAB_VMN_File& operator=(IAB_VMN_File&&) = default;
    ~IAB_VMN_File() override = default;

    // Decodes a recording's file name (decodeTarkelFileName); the first form
    // drops the start time.
    static void GetSerials(const std::string& path, std::uint16_t& serialNumber,
                           std::uint16_t& userSerialNumber, bool& isVmn);
    static void GetSerials(const std::string& path, std::uint16_t& serialNumber,
                           std::uint16_t& userSerialNumber, bool& isVmn, HighPrecisionTime& start);

    const IAB_VMN_FileHeader& getHeader(std::uint64_t start) const;
    const IAB_VMN_FileData& getData(std::uint64_t start, std::uint64_t page) const;
    std::uint64_t getNData(std::uint64_t start) const;
    std::uint64_t getNHeader() const { return m_starts.size(); }
    bool get_is_vmn() const { return m_is_vmn; }

    // V units: Samrel or Velst sources by their configuration bits, the
    // Tarkel V unit otherwise (also when no start was read).
    DeviceType_t getType() const override;
    std::vector<std::uint64_t> getNStart() const override;
    std::uint64_t getNStarts() const override { return m_starts.size(); }
    std::uint16_t getSerialNumber() const override { return m_serial_number; }
    std::uint16_t getUserSerialNumber() const override { return m_user_serial_number; }
    std::vector<std::uint64_t> getNChannel(std::uint64_t start) const override;
    std::uint64_t getNChannels(std::uint64_t start) const override;
    std::uint64_t getNsample(std::uint64_t start) const override;
    // The header date less the GMT offset and one second, plus the first
    // counter * 10 ms when the start has data.
    HighPrecisionTime getStartTime(std::uint64_t start) const override;
    HighPrecisionTime getSampleTime(std::uint64_t start) const override;
    SignalCoreContainer getDataContainer(std::uint64_t start) const override;
    // fillData and fillOverload throw std::domain_error "channel does not
    // exists" for a channel not below getNChannels. The vectors come back
    // with one entry per sample and, for these two, no spare capacity.
    void fillData(std::uint64_t start, std::uint64_t channel, std::vector<double>& data) override;
    void fillOverload(std::uint64_t start, std::uint64_t channel,
                      std::vector<bool>& overloads) override;
    void fillPPS(std::uint64_t start, std::vector<bool>& pps) override;
    // The header's Rs check of the channel; 0 (no value) for a channel that
    // the header keeps none of, so that this optional value never refuses
    // a recording.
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
#define IAB_VMN_DECLARE_GETTER(type, name) type name(std::uint64_t start) const override;
    SIGNALCORE_STATUS_GETTERS(IAB_VMN_DECLARE_GETTER)
#undef IAB_VMN_DECLARE_GETTER
    std::uint8_t statRegC(std::uint64_t start) const override;
    std::uint8_t statRegI(std::uint64_t start) const override;
    std::uint8_t statRegP(std::uint64_t start) const override;
    bool isGapFiller(std::uint64_t start, std::uint64_t channel) const override;
    // The header's offset in hours * 3600, in single precision, truncated
    // toward zero (saturated for values no int holds).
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
    double getOffsetX(std::uint64_t start) const override;
    double getOffsetY(std::uint64_t start) const override;
    // Header position e for A and B, e + channel for M and N; past the 13
    // positions std::out_of_range "invalid array<T, N> subscript".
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
    bool hasSexagesimalGpsLatLong() const override;
    bool isV(std::uint64_t start, std::uint64_t channel) const override;
    bool hasElecNum(std::uint64_t start) const override;
    ElectrodeDisposition getElectrodeDisposition(std::uint64_t start) const override;
    bool isTxUsed(std::uint64_t start) const override;

private:
    void read(std::istream& stream, ProgressCallback& progress, const TarkelClock& clock);
    const TarkelStart& startAt(std::uint64_t start) const;
    // The start, and the channel checked against its channel count.
    const TarkelStart& startWithChannel(std::uint64_t start, std::uint64_t channel) const;
    const IAB_VMN_FileHeader::Pair& electrodePosition(std::uint64_t start, std::uint64_t channel,
                                                      ElectrodeName electrode) const;

    bool m_is_vmn = false;
    std::uint16_t m_serial_number = 0;
    std::uint16_t m_user_serial_number = 0;
    std::vector<TarkelStart> m_starts;
};
