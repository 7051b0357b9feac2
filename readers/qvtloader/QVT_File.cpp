/*
 * Loads a whole recording at construction, then answers queries from memory. The constructors run
 * read, which decodes the header, measures the file, checks the header against that size and
 * splits the interleaved samples into one vector per channel. Raw counts stay stored as integers;
 * physicalValues scales them anew on each request, for both fillData and getDataContainer. The
 * getters ignore their start argument and rely on the checks made while loading.
 */
#include "readers/qvtloader/QVT_File.h"

#include "journal/Journal.h"
#include "readers/qvtloader/RecordingFile.h"
#include "signalcore/model/CheckedAccess.h"

#include <algorithm>
#include <fstream>
#include <numeric>
#include <stdexcept>

namespace {

constexpr std::uint64_t s_value_size = 4;
constexpr std::uint64_t s_block_values = 16384;

// Fills `values` from the stream; the file's little-endian values are taken
// as they lie, the host being little-endian.
void readValues(std::istream& in, std::vector<std::int32_t>& values) {
    const auto bytes = static_cast<std::streamsize>(values.size() * s_value_size);
    in.read(reinterpret_cast<char*>(values.data()), bytes);
    // A short read is detected by its byte count, so a partly filled block never reaches the
    // channel vectors.
    if (in.gcount() != bytes)
        throw std::runtime_error("error reading file");
}

// `passes` rounds of one value per channel (channel 0 first) from the
// stream's position, one vector per channel.
std::vector<std::vector<std::int32_t>> readInterleaved(std::istream& in, std::uint64_t channels,
                                                       std::uint64_t passes) {
    std::vector<std::vector<std::int32_t>> samples(channels);
    for (std::vector<std::int32_t>& channel : samples)
        channel.reserve(passes);
    // A block holds whole rounds, so i % channels below is the channel number in every block. With
    // 3 channels, 16384 / 3 gives 5461 rounds, or 16383 values. The minimum of 1 keeps the loop
    // advancing when there are more channels than values in a block.
    const std::uint64_t blockPasses = std::max<std::uint64_t>(1, s_block_values / channels);
    std::vector<std::int32_t> block;
    for (std::uint64_t done = 0; done < passes; done += blockPasses) {
        // The last block shrinks to the rounds still due.
        block.resize(std::min(blockPasses, passes - done) * channels);
        readValues(in, block);
        for (std::size_t i = 0; i < block.size(); ++i)
            samples[i % channels].push_back(block[i]);
    }
    return samples;
}

} // namespace

QVT_File::QVT_File(const std::string& path) : OneStartReader<QVT_File>(path) {
    DummyProgressCallback progress;
    read(path, progress);
}

QVT_File::QVT_File(const std::string& path, ProgressCallback& progress)
    : OneStartReader<QVT_File>(path) {
    read(path, progress);
}

// The order matters: the size query restores the stream position, and checkHeader must pass before
// readSamples divides by the channel count.
void QVT_File::read(const std::string& path, ProgressCallback& progress) {
    announceRecordingReading(progress);
    std::ifstream file = openRecordingFile(path, ".qvt");
    m_header = readQvtHeader(file);
    const std::uint64_t fileSize = recordingFileSize(file);
    checkHeader(path, fileSize);
    readSamples(file, path, fileSize);
}

std::uint64_t QVT_File::storedChannels() const {
    return m_header.channelCount & 0xFFFFFFFFu;
}

// Everything later divides by the channel count and the rate, and sizes its
// vectors by the counts: each is checked before anything is allocated. Keeps
// the sample time.
void QVT_File::checkHeader(const std::string& path, std::uint64_t fileSize) {
    if (storedChannels() == 0)
        throw std::logic_error("corrupted file : no channel in " + path);
    // Dividing the size, instead of multiplying the count, cannot overflow.
    if (m_header.channelCount > fileSize / s_value_size)
        throw std::logic_error("corrupted file : more channels than the file can hold in " + path);
    m_sample_time = checkedSampleTime(m_header.rate, path);
}

// The values after the header are counted from the file's size: only whole
// rounds over the channels are kept, and of those only the announced count.
void QVT_File::readSamples(std::istream& file, const std::string& path, std::uint64_t fileSize) {
    const std::uint64_t channels = storedChannels();
    // The size test keeps the unsigned subtraction from wrapping when the file ends within the
    // header. A file of 2076 bytes has 28 after the header, so 7 values; with 2 channels that is 3
    // rounds and one value left over.
    const std::uint64_t values =
        fileSize > s_header_size ? (fileSize - s_header_size) / s_value_size : 0;
    if (values % channels != 0)
        Journal::warning() << "last sample data is missing some channels" << std::endl;
    const std::uint64_t passes = values / channels;
    // Passing this test bounds sampleCount by the file's real content, so the later reserve cannot
    // be inflated by the header alone.
    if (passes < m_header.sampleCount)
        throw std::runtime_error("sample mismatch in " + path);
    if (passes > m_header.sampleCount)
        Journal::warning() << "file contains more samples than it should" << std::endl;
    // Header decoding stopped after its last field, well before the samples begin.
    file.seekg(static_cast<std::streamoff>(s_header_size));
    m_samples = readInterleaved(file, channels, m_header.sampleCount);
}

std::uint16_t QVT_File::getUserSerialNumber() const {
    return static_cast<std::uint16_t>(m_header.word0 & 0xFFFFu);
}

std::vector<std::uint64_t> QVT_File::getNChannel(std::uint64_t) const {
    std::vector<std::uint64_t> channels(storedChannels());
    std::iota(channels.begin(), channels.end(), std::uint64_t{0});
    return channels;
}

std::uint64_t QVT_File::getNChannels(std::uint64_t) const {
    return m_header.channelCount;
}

std::uint64_t QVT_File::getNsample(std::uint64_t) const {
    return m_header.sampleCount;
}

HighPrecisionTime QVT_File::getStartTime(std::uint64_t) const {
    return HighPrecisionTime::fromBrasqueTimestamp(m_header.start, 0);
}

HighPrecisionTime QVT_File::getSampleTime(std::uint64_t) const {
    return m_sample_time;
}

SignalCoreContainer QVT_File::getDataContainer(std::uint64_t) const {
    // physicalValues throws for channel 2 and above, so a recording with more than two channels
    // yields no container at all.
    SignalCoreContainer container(m_header.sampleCount, m_header.channelCount);
    for (std::uint64_t channel = 0; channel < container.getNChan(); ++channel) {
        const std::vector<double> values = physicalValues(channel);
        for (std::uint64_t sample = 0; sample < values.size(); ++sample)
            container.setData(sample, channel, values[sample]);
    }
    // checkHeader has refused a rate of 0, so the remainder is defined. At rate 2, samples 0, 2
    // and 4 are marked.
    for (std::uint64_t sample = 0; sample < container.getNSample(); ++sample)
        container.setPPS(sample, sample % m_header.rate == 0);
    return container;
}

void QVT_File::fillData(std::uint64_t, std::uint64_t channel, std::vector<double>& data) {
    data = physicalValues(channel);
}

// Works on the raw counts, so channels without a gain and offset are answered too.
void QVT_File::fillOverload(std::uint64_t, std::uint64_t channel, std::vector<bool>& overloads) {
    overloads = overloadFlags(checkedAt(m_samples, channel));
}

void QVT_File::fillPPS(std::uint64_t, std::vector<bool>& pps) {
    pps.assign(m_header.sampleCount, false);
}

double QVT_File::getGain(std::uint64_t, std::uint64_t channel) const {
    return scaleOf(channel).gain;
}

double QVT_File::getOffset(std::uint64_t, std::uint64_t channel) const {
    return scaleOf(channel).offset;
}

const QvtHeader::ChannelScale& QVT_File::scaleOf(std::uint64_t channel) const {
    if (channel >= s_max_chan)
        throw std::out_of_range("invalid array<T, N> subscript");
    return m_header.scales[channel];
}

std::vector<double> QVT_File::physicalValues(std::uint64_t channel) const {
    const QvtHeader::ChannelScale& scale = scaleOf(channel);
    const std::vector<std::int32_t>& raw = checkedAt(m_samples, channel);
    // The whole word is tested, not just the serial number's 16 bits: 0x10000 gives serial number
    // 0 but unscaled counts.
    const bool scaled = m_header.word0 == 0;
    std::vector<double> values(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const double counts = scaled ? raw[i] * s_mult_factor : raw[i];
        // The offset is added after the converter factor. With gain 2000, offset 10, raw 100 and a
        // nonzero word 0, the result is -2 * 110 = -220.
        values[i] = -scale.gain / 1000.0 * (counts + scale.offset);
    }
    return values;
}
