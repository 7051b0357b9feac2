#pragma once

#include "commonkit/ProgressCallback.h"
#include "readers/qvtloader/OneStartReader.h"
#include "readers/qvtloader/QvtHeader.h"

#include <cstdint>
#include <string>
#include <vector>

// A recording of a QVT unit (".qvt"): one start of interleaved int32 samples
// at a fixed rate after a 2048-byte header, read whole on construction.
//
// The physical value of raw sample r of channel c (0 or 1) is
// (-gain c / 1000) * (r' + offset c), where r' is r, or r times the converter
// factor when word 0 of the header is 0. Channels 2 and above have no gain
// and offset: asking for their gain, offset or physical values throws
// std::out_of_range. Movable, not copyable.
class QVT_File : public OneStartReader<QVT_File> {
public:
    static const std::string s_type_name;
    static const std::vector<std::string> s_extensions_list;
    static const std::uint64_t s_registration_id;

    // Reads the file. Throws std::invalid_argument "invalid file: " + path
    // unless the path ends in ".qvt" (any case), "cannot open file " + path;
    // std::runtime_error "error reading file" for a short header and
    // "sample mismatch in " + path when the file holds fewer samples per
    // channel than the header announces; std::logic_error
    // "corrupted file : ..." for a header that describes no recording (no
    // channel, more channels than the file has 4-byte words, a rate of 0 or
    // one whose period is below half a nanosecond).
    // An incomplete last round of channels and samples beyond the announced
    // count are dropped with a warning.
    explicit QVT_File(const std::string& path);
    QVT_File(const std::string& path, ProgressCallback& progress);
    QVT_File(const QVT_File&) = delete;
    QVT_File& operator=(const QVT_File&) = delete;
    QVT_File(QVT_File&&) = default;
    QVT_File& operator=(QVT_File&&) = default;
    ~QVT_File() override = default;

    DeviceType_t getType() const override { return DeviceType_t::Qvt; }
    std::uint16_t getSerialNumber() const override { return 0; }
    std::uint16_t getUserSerialNumber() const override;
    std::vector<std::uint64_t> getNChannel(std::uint64_t start) const override;
    std::uint64_t getNChannels(std::uint64_t start) const override;
    std::uint64_t getNsample(std::uint64_t start) const override;
    HighPrecisionTime getStartTime(std::uint64_t start) const override;
    // 1 / rate seconds, to the nearest nanosecond.
    HighPrecisionTime getSampleTime(std::uint64_t start) const override;
    // The physical values, with a PPS mark on every sample j with
    // j mod rate = 0 (one a second from sample 0).
    SignalCoreContainer getDataContainer(std::uint64_t start) const override;
    void fillData(std::uint64_t start, std::uint64_t channel, std::vector<double>& data) override;
    void fillOverload(std::uint64_t start, std::uint64_t channel,
                      std::vector<bool>& overloads) override;
    // No PPS mark is recorded: getNsample flags, all false.
    void fillPPS(std::uint64_t start, std::vector<bool>& pps) override;
    double getGain(std::uint64_t start, std::uint64_t channel) const override;
    double getOffset(std::uint64_t start, std::uint64_t channel) const override;

protected:
    static constexpr std::uint64_t s_header_size = 2048;
    static constexpr std::uint64_t s_max_chan = 2;
    // 6.25e6 / 8388607: converter counts to the unit's scale.
    static constexpr double s_mult_factor = 0.7450581485102353;

private:
    // The channels that hold samples: the low 32 bits of the channel count.
    std::uint64_t storedChannels() const;
    void read(const std::string& path, ProgressCallback& progress);
    void checkHeader(const std::string& path, std::uint64_t fileSize);
    void readSamples(std::istream& file, const std::string& path, std::uint64_t fileSize);
    const QvtHeader::ChannelScale& scaleOf(std::uint64_t channel) const;
    std::vector<double> physicalValues(std::uint64_t channel) const;

    QvtHeader m_header;
    HighPrecisionTime m_sample_time;
    std::vector<std::vector<std::int32_t>> m_samples;
};
