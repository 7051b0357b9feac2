/*
 * Loads a two-channel recording whole while the reader is constructed, then answers from memory.
 * The header is read and checked before any sample, since the sample loop needs the announced
 * count and later answers divide or step by the checked words. Both channels grow together, so
 * either one's length is the sample count. Samples stay raw int32 counts; scaling happens anew on
 * each request, in one function shared by the container and the single-channel path. With one
 * start per file, the start argument selects nothing.
 */
#include "readers/vomaloader/VOMA_File.h"

#include "readers/qvtloader/RecordingFile.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace {

constexpr std::uint64_t s_pair_size = 8;
constexpr std::uint64_t s_pairs_per_step = 100;

// One pair of samples; false, storing nothing, unless all 8 bytes are read.
bool readPair(std::istream& in, std::array<std::int32_t, 2>& pair) {
    char bytes[s_pair_size];
    in.read(bytes, sizeof bytes);
    // A part pair, such as 3 trailing bytes, fails here just like a clean end of file.
    if (in.gcount() != static_cast<std::streamsize>(sizeof bytes))
        return false;
    // The bytes are taken in the machine's own order, so the file's little-endian counts need a
    // little-endian machine.
    std::memcpy(pair.data(), bytes, sizeof bytes);
    return true;
}

// The mean of two readings, summed without overflow.
double meanOf(std::int32_t first, std::int32_t second) {
    // Two readings of 2147483647 add up to 4294967294, which needs the 64 bits; multiplying by 0.5
    // keeps a half, so 120 and 121 give 120.5.
    return static_cast<double>(std::int64_t{first} + std::int64_t{second}) * 0.5;
}

} // namespace

VOMA_File::VOMA_File(const std::string& path) : OneStartReader<VOMA_File>(path) {
    DummyProgressCallback progress;
    read(path, progress);
}

VOMA_File::VOMA_File(const std::string& path, ProgressCallback& progress)
    : OneStartReader<VOMA_File>(path) {
    read(path, progress);
}

void VOMA_File::read(const std::string& path, ProgressCallback& progress) {
    // 524352 words of 4 bytes are 2097408 bytes; the two constants must change together.
    static_assert(s_header_size * 4 == VomaHeader::s_bytes);
    announceRecordingReading(progress);
    std::ifstream file = openRecordingFile(path, ".vom");
    const std::uint64_t fileSize = recordingFileSize(file);
    m_header = VomaHeader::read(file, fileSize, path);
    checkHeader(path);
    // The difference cannot wrap below zero, because VomaHeader::read has thrown for a file
    // shorter than the header.
    readSamples(file, fileSize - VomaHeader::s_bytes, progress, path);
}

// The sample time, the PPS marks and the physical values divide by these.
// Keeps the sample time.
void VOMA_File::checkHeader(const std::string& path) {
    // A rate that is not positive is refused here, which the PPS loops rely on: stepping by 0 they
    // would never end.
    m_sample_time = checkedSampleTime(m_header.rate(), path);
    if (m_header.sampleDivisor(0) == 0 || m_header.sampleDivisor(1) == 0)
        throw std::logic_error("corrupted file : zero scale divisor in " + path);
}

// Room is made for the announced pairs, but never for more than the
// `available` bytes after the header can hold.
void VOMA_File::readSamples(std::istream& file, std::uint64_t available, ProgressCallback& progress,
                            const std::string& path) {
    const std::int64_t announced = m_header.sampleCount();
    // The count is clamped at 0 before it becomes unsigned, so -1 does not turn into a huge
    // number. An announced 2000000000 with 800 bytes left makes room for 100 pairs.
    const std::uint64_t room =
        std::min<std::uint64_t>(std::max<std::int64_t>(announced, 0), available / s_pair_size);
    for (std::vector<std::int32_t>& channel : m_samples)
        channel.reserve(room);
    std::array<std::int32_t, 2> pair{};
    while (true) {
        if (progress.IsCancelled())
            return;
        // The loop runs to the end of the file and not to the announced count, so surplus pairs
        // are found too: 5 whole pairs where 4 were announced fail the check below.
        if (!readPair(file, pair))
            break;
        m_samples[0].push_back(pair[0]);
        m_samples[1].push_back(pair[1]);
        if (m_samples[0].size() % s_pairs_per_step == 0)
            progress.Step();
    }
    if (static_cast<std::int64_t>(m_samples[0].size()) != announced)
        throw std::runtime_error("sample mismatch in " + path);
}

// Returns the channel so that the check can sit inside an index. It also keeps channel 2 away from
// the header, whose sampleScale(2) would read offset 104 + 8 = 112, a divisor.
std::uint64_t VOMA_File::checkedChannel(std::uint64_t channel) {
    if (channel >= s_n_chan)
        throw std::out_of_range("invalid array<T, N> subscript");
    return channel;
}

std::uint16_t VOMA_File::getSerialNumber() const {
    return m_header.serialNumber();
}

std::uint16_t VOMA_File::getUserSerialNumber() const {
    return m_header.userSerialNumber();
}

std::vector<std::uint64_t> VOMA_File::getNChannel(std::uint64_t) const {
    return {0, 1};
}

std::uint64_t VOMA_File::getNChannels(std::uint64_t) const {
    return s_n_chan;
}

std::uint64_t VOMA_File::getNsample(std::uint64_t) const {
    return m_samples[0].size();
}

HighPrecisionTime VOMA_File::getStartTime(std::uint64_t) const {
    return HighPrecisionTime(std::int64_t{m_header.start()}, 0);
}

HighPrecisionTime VOMA_File::getSampleTime(std::uint64_t) const {
    return m_sample_time;
}

SignalCoreContainer VOMA_File::getDataContainer(std::uint64_t start) const {
    SignalCoreContainer container(getNsample(start), s_n_chan);
    for (std::uint64_t channel = 0; channel < s_n_chan; ++channel) {
        const std::vector<double> values = physicalValues(channel);
        for (std::uint64_t sample = 0; sample < values.size(); ++sample)
            container.setData(sample, channel, values[sample]);
    }
    // Stricter than fillPPS: a word of -1 gives no marks here but does there.
    if (m_header.ppsWord() == 0) {
        const auto rate = static_cast<std::uint64_t>(m_header.rate());
        for (std::uint64_t sample = 0; sample < container.getNSample(); sample += rate)
            container.setPPS(sample, true);
    }
    return container;
}

// A bad channel throws before the assignment, so the caller's vector then keeps its contents.
void VOMA_File::fillData(std::uint64_t, std::uint64_t channel, std::vector<double>& data) {
    data = physicalValues(channel);
}

void VOMA_File::fillOverload(std::uint64_t, std::uint64_t channel, std::vector<bool>& overloads) {
    overloads = overloadFlags(m_samples[checkedChannel(channel)]);
}

void VOMA_File::fillPPS(std::uint64_t start, std::vector<bool>& pps) {
    pps.assign(getNsample(start), false);
    if (m_header.ppsWord() > 0)
        return;
    const auto rate = static_cast<std::uint64_t>(m_header.rate());
    for (std::uint64_t sample = 0; sample < pps.size(); sample += rate)
        pps[sample] = true;
}

double VOMA_File::getRsCheck(std::uint64_t, std::uint64_t channel) const {
    return m_header.contactResistance(checkedChannel(channel));
}

double VOMA_File::getGain(std::uint64_t, std::uint64_t channel) const {
    const std::uint64_t c = checkedChannel(channel);
    // The cast makes this a floating-point division: 9 / 4 gives 2.25, not 2.
    return static_cast<double>(m_header.gainNumerator(c)) / m_header.gainDenominator(c);
}

double VOMA_File::getOffset(std::uint64_t, std::uint64_t) const {
    return 0.0;
}

std::uint8_t VOMA_File::getScriptCmdIndex(std::uint64_t) const {
    return m_header.scriptCommandIndex();
}

double VOMA_File::getRxBat(std::uint64_t) const {
    return meanOf(m_header.battery(0), m_header.battery(1));
}

double VOMA_File::getTxBat(std::uint64_t start) const {
    return getRxBat(start);
}

double VOMA_File::getRxTemp(std::uint64_t) const {
    return meanOf(m_header.temperature(0), m_header.temperature(1));
}

double VOMA_File::getTxTemp(std::uint64_t start) const {
    return getRxTemp(start);
}

double VOMA_File::getGpsX(std::uint64_t) const {
    return m_header.gpsX();
}

double VOMA_File::getGpsY(std::uint64_t) const {
    return m_header.gpsY();
}

double VOMA_File::getGpsZ(std::uint64_t) const {
    return m_header.gpsZ();
}

double VOMA_File::getElectrodeX(std::uint64_t, std::uint64_t, ElectrodeName electrode) const {
    if (electrode == ElectrodeName::M || electrode == ElectrodeName::N)
        return m_header.serialNumber();
    return 0.0;
}

double VOMA_File::getElectrodeY(std::uint64_t, std::uint64_t channel,
                                ElectrodeName electrode) const {
    if (electrode == ElectrodeName::M)
        return static_cast<double>(channel);
    if (electrode == ElectrodeName::N)
        return static_cast<double>(channel + 1);
    return 0.0;
}

std::vector<double> VOMA_File::physicalValues(std::uint64_t channel) const {
    const std::vector<std::int32_t>& raw = m_samples[checkedChannel(channel)];
    const double scale = m_header.sampleScale(channel);
    const double divisor = m_header.sampleDivisor(channel) * 1000.0;
    std::vector<double> values(raw.size());
    // The scale is a double, so the product cannot overflow 32 bits. A count of 1000 with scale
    // word 2 and divisor word 4 gives 2000 / 4000 = 0.5.
    for (std::size_t i = 0; i < raw.size(); ++i)
        values[i] = raw[i] * scale / divisor;
    return values;
}
