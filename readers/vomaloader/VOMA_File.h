#pragma once

#include "commonkit/ProgressCallback.h"
#include "readers/qvtloader/OneStartReader.h"
#include "readers/vomaloader/VomaHeader.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A recording of a VOMA unit (".vom"): one start of two voltage channels,
// a 2097408-byte header followed by pairs of int32 samples (channel 0, then
// channel 1), read whole on construction. The header is kept whole.
//
// The physical value of raw sample r of channel c is
// r * W(104 + 4c) / (W(112 + 4c) * 1000) with the scale words of the header
// (VomaHeader). Channels 2 and above do not exist: the channel accessors
// throw std::out_of_range for them. Movable, not copyable.
class VOMA_File : public OneStartReader<VOMA_File> {
public:
    static const std::string s_type_name;
    static const std::vector<std::string> s_extensions_list;
    static const std::uint64_t s_registration_id;

    // Reads the file. Throws std::invalid_argument "invalid file: " + path
    // unless the path ends in ".vom" (any case), "cannot open file " + path;
    // std::runtime_error "cannot read file " + path for a short header and
    // "sample mismatch in " + path unless the file holds exactly the
    // announced count of sample pairs (a trailing part pair is ignored);
    // std::logic_error "corrupted file : ..." for a header whose rate is not
    // positive, or gives a period below half a nanosecond, or whose sample
    // divisors W112, W116 are 0. The progress is
    // asked for cancellation before each pair and stepped every 100 pairs; a
    // cancelled read keeps the pairs read so far, without the count check.
    explicit VOMA_File(const std::string& path);
    VOMA_File(const std::string& path, ProgressCallback& progress);
    VOMA_File(const VOMA_File&) = delete;
    VOMA_File& operator=(const VOMA_File&) = delete;
    VOMA_File(VOMA_File&&) = default;
    VOMA_File& operator=(VOMA_File&&) = default;
    ~VOMA_File() override = default;

    DeviceType_t getType() const override { return DeviceType_t::Voma; }
    std::uint16_t getSerialNumber() const override;
    std::uint16_t getUserSerialNumber() const override;
    std::vector<std::uint64_t> getNChannel(std::uint64_t start) const override;
    std::uint64_t getNChannels(std::uint64_t start) const override;
    // The samples held per channel: the announced count, or fewer when the
    // read was cancelled.
    std::uint64_t getNsample(std::uint64_t start) const override;
    HighPrecisionTime getStartTime(std::uint64_t start) const override;
    // 1 / rate seconds, to the nearest nanosecond.
    HighPrecisionTime getSampleTime(std::uint64_t start) const override;
    // The physical values; when the PPS word is 0, a PPS mark on every
    // sample j with j mod rate = 0, otherwise none.
    SignalCoreContainer getDataContainer(std::uint64_t start) const override;
    void fillData(std::uint64_t start, std::uint64_t channel, std::vector<double>& data) override;
    void fillOverload(std::uint64_t start, std::uint64_t channel,
                      std::vector<bool>& overloads) override;
    // getNsample flags; when the PPS word is not positive, samples 0, rate,
    // 2 * rate ... are marked.
    void fillPPS(std::uint64_t start, std::vector<bool>& pps) override;
    double getRsCheck(std::uint64_t start, std::uint64_t channel) const override;
    bool isMNused(std::uint64_t, std::uint64_t) const override { return true; }
    // W(100 + 4c) / W(108 + 4c).
    double getGain(std::uint64_t start, std::uint64_t channel) const override;
    double getOffset(std::uint64_t start, std::uint64_t channel) const override;
    bool isGpsEnabled(std::uint64_t) const override { return true; }
    std::uint8_t getScriptCmdIndex(std::uint64_t start) const override;
    // The mean of the two battery readings; the unit powers both ends.
    double getRxBat(std::uint64_t start) const override;
    double getTxBat(std::uint64_t start) const override;
    // The mean of the two temperature readings.
    double getRxTemp(std::uint64_t start) const override;
    double getTxTemp(std::uint64_t start) const override;
    double getGpsX(std::uint64_t start) const override;
    double getGpsY(std::uint64_t start) const override;
    double getGpsZ(std::uint64_t start) const override;
    // M and N lie at x = the serial number, A and B at 0.
    double getElectrodeX(std::uint64_t start, std::uint64_t channel,
                         ElectrodeName electrode) const override;
    // M at y = channel, N at channel + 1, A and B at 0.
    double getElectrodeY(std::uint64_t start, std::uint64_t channel,
                         ElectrodeName electrode) const override;

protected:
    // The header size in int32 words.
    static constexpr std::uint64_t s_header_size = 524352;
    static constexpr std::uint64_t s_n_chan = 2;

private:
    void read(const std::string& path, ProgressCallback& progress);
    void checkHeader(const std::string& path);
    void readSamples(std::istream& file, std::uint64_t available, ProgressCallback& progress,
                     const std::string& path);
    // The channel checked: std::out_of_range "invalid array<T, N> subscript"
    // from 2 on.
    static std::uint64_t checkedChannel(std::uint64_t channel);
    std::vector<double> physicalValues(std::uint64_t channel) const;

    VomaHeader m_header;
    HighPrecisionTime m_sample_time;
    std::array<std::vector<std::int32_t>, s_n_chan> m_samples;
};
