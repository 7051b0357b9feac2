/*
 * Parses one header block from a stream into typed fields and answers the values derived from
 * them, such as full scales, channel capacity and sample period. The constructor runs the read
 * steps in the block's byte order, so a field added, dropped or resized shifts what is read after
 * it. The version word comes first because it decides which layout the later steps expect. Once
 * the block is parsed, the getters work from the stored fields and no longer need the stream.
 */
#include "readers/jnrloader/JNR_FileHeader.h"

#include "readers/jnrloader/JnrCheckedArray.h"
#include "readers/jnrloader/JnrFieldReading.h"
#include "readers/jnrloader/JnrSamplingRate.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr std::uint32_t s_type2_recorder = 2;
constexpr std::int64_t s_nanoseconds_per_millisecond = 1'000'000;

template <std::size_t N> void readCharacters(std::istream& in, std::array<char, N>& characters) {
    readJnrBytes(in, characters.data(), N);
}

JNR_Quadrupole readQuadrupole(std::istream& in) {
    const auto words = readJnrWords<JNR_Quadrupole::s_file_size>(in);
    return JNR_Quadrupole(words);
}

// The recording time that `cycleCount` cycles of the cycle mode take, in
// seconds; 0 for a mode without cycles.
std::uint64_t cycleTime(std::uint32_t cycleCount, const JnrType2Settings& settings) {
    // The addition is made in 32 bits and widened afterwards, so that the product below is
    // computed in 64 bits.
    const std::uint64_t cycles = static_cast<std::uint32_t>(cycleCount + 2);
    // A count of 8 and a cycle duration of 1500 give 10 * 1500 / 1000 = 15 seconds, which modes 1
    // and 3 double to 30. The division drops any part of a second.
    const std::uint64_t seconds = cycles * settings.get_cycle_duration() / 1000;
    switch (settings.get_cycle_mode()) {
    case 0:
    case 2:
        return seconds;
    case 1:
    case 3:
        return 2 * seconds;
    default:
        return 0;
    }
}

} // namespace

JNR_FileHeader::JNR_FileHeader(std::istream& in) {
    const std::streampos blockStart = in.tellg();
    readIdentity(in);
    // is_long() and get_firmware() both use m_version, so readIdentity must have run before the
    // configuration is chosen.
    if (is_long())
        m_configuration.emplace<JNR_SequenceHeader>(
            readJnrWords<JNR_SequenceHeader::s_total_file_size>(in), 0, get_firmware());
    else
        m_configuration.emplace<JNR_MeasureConfig>(readJnrWords<JNR_MeasureConfig::s_file_size>(in),
                                                   0, 0);
    readGeometry(in);
    readUnitValues(in);
    readRecordingSettings(in);
    if (get_measure_config().get_n_channel() > s_n_channel)
        throw std::logic_error("corrupted file : configuration of more than 20 channels");
    // The end is counted from the saved block start, not from the last field read, so bytes left
    // unread at the end of the block do not misplace the next tag.
    const auto size = static_cast<std::streamoff>(is_long() ? s_long_size : s_short_size);
    in.seekg(blockStart + size);
}

void JNR_FileHeader::readIdentity(std::istream& in) {
    m_version = readJnrField<std::uint32_t>(in);
    m_OM_type = readJnrField<std::uint32_t>(in);
    m_date_time = readJnrField<std::uint32_t>(in);
    m_trig_offset = readJnrField<std::uint32_t>(in);
    m_serial = readJnrField<std::uint16_t>(in);
    m_user_serial = readJnrField<std::uint16_t>(in);
    readCharacters(in, m_directory);
    readCharacters(in, m_file_name);
}

void JNR_FileHeader::readGeometry(std::istream& in) {
    for (JNR_Quadrupole& quadrupole : m_quadrupoles)
        quadrupole = readQuadrupole(in);
    m_grid = JNR_GridGeo(readJnrWords<JNR_GridGeo::s_file_size>(in));
}

void JNR_FileHeader::readUnitValues(std::istream& in) {
    for (double& rs : m_rs_check)
        rs = readJnrField<double>(in);
    m_tx_in = readJnrField<double>(in);
    m_tx_vab = readJnrField<double>(in);
    m_tx_bat = readJnrField<float>(in);
    m_tx_temperature = readJnrField<float>(in);
    m_rx_bat = readJnrField<float>(in);
    m_rx_temperature = readJnrField<float>(in);
    // The two bytes alternate channel by channel in the file, so one loop has to fill both arrays.
    for (std::size_t c = 0; c < s_n_channel; ++c) {
        m_input_voltage[c] = readJnrField<std::uint8_t>(in);
        m_gain_index[c] = readJnrField<std::uint8_t>(in);
    }
    // A short block carries no gains, offsets or status word; these members keep their initial
    // values.
    if (!is_long())
        return;
    for (std::size_t c = 0; c < s_n_channel; ++c) {
        m_gain[c] = readJnrField<double>(in);
        m_offset[c] = readJnrField<double>(in);
    }
    m_status = JnrStatusWord(readJnrField<JnrWord>(in));
}

void JNR_FileHeader::readRecordingSettings(std::istream& in) {
    m_gmt_offset = readJnrField<std::int32_t>(in);
    m_tx_status = JNR_TxStatus(readJnrField<std::uint32_t>(in));
    // The two words of the type 2 settings lie on either side of the recording time, so the first
    // is held until the second has been read.
    const auto settings = readJnrField<JnrWord>(in);
    m_recording_time = readJnrField<std::uint32_t>(in);
    m_type2 = JnrType2Settings(settings, readJnrField<std::uint32_t>(in));
    skipJnrBytes(in, 4 + 4 + 4 + 16);
    const auto cycleCount = readJnrField<std::uint32_t>(in);
    // This needs both m_recording_time and m_type2, so it has to follow their reading.
    raiseToCycles(cycleCount);
    if (!is_long())
        return;
    skipJnrBytes(in, 4 + 80);
    m_tx_version = readJnrField<std::uint32_t>(in);
    m_precise_counter = readJnrField<std::uint32_t>(in);
}

// A start of recording cycles lasts at least as long as its cycles.
void JNR_FileHeader::raiseToCycles(std::uint32_t cycleCount) {
    // A count of 0 has to be left out here, since cycleTime adds 2 and would still return the time
    // of two cycles.
    if (cycleCount != 0)
        m_recording_time = std::max(m_recording_time, cycleTime(cycleCount, m_type2));
}

std::uint32_t JNR_FileHeader::get_firmware() const {
    return m_version & 0xFFFFFF;
}

// The string takes all 16 stored characters, including any zero bytes, so its length is always 16;
// get_file_name does the same with 32.
std::string JNR_FileHeader::get_directory() const {
    return std::string(m_directory.begin(), m_directory.end());
}

std::string JNR_FileHeader::get_file_name() const {
    return std::string(m_file_name.begin(), m_file_name.end());
}

const JNR_MeasureConfig& JNR_FileHeader::get_measure_config() const {
    // std::visit needs one result type for both alternatives, and without the explicit reference
    // type the lambda would return by value. The reference is into this header and must not
    // outlive it.
    return std::visit([](const auto& config) -> const JNR_MeasureConfig& { return config; },
                      m_configuration);
}

const JNR_Quadrupole& JNR_FileHeader::get_quadrupoles(std::size_t q) const {
    return jnrCheckedAt(m_quadrupoles, q);
}

double JNR_FileHeader::get_rs_check(std::size_t c) const {
    return jnrCheckedAt(m_rs_check, c);
}

std::uint8_t JNR_FileHeader::get_input_voltage(std::size_t c) const {
    return jnrCheckedAt(m_input_voltage, c);
}

// This is the one-byte gain index, present in both block layouts; getGain returns the stored gain
// value, which stays 0.0 for a short block.
std::uint8_t JNR_FileHeader::get_gain(std::size_t c) const {
    return jnrCheckedAt(m_gain_index, c);
}

double JNR_FileHeader::getGain(std::size_t c) const {
    return jnrCheckedAt(m_gain, c);
}

double JNR_FileHeader::getOffset(std::size_t c) const {
    return jnrCheckedAt(m_offset, c);
}

double JNR_FileHeader::get_max_rx(std::size_t c) const {
    return get_input_voltage(c) != 0 ? s_narrow_range_full_scale : s_wide_range_full_scale;
}

JNR_FileHeader::FullScales JNR_FileHeader::get_all_max_rx() const {
    FullScales scales{};
    for (std::size_t c = 0; c < s_n_channel; ++c)
        scales[c] = get_max_rx(c);
    return scales;
}

// A capacity of 10 gives 11 when the last channel of the configuration is the current.
std::uint32_t JNR_FileHeader::get_max_channel() const {
    return m_type2.get_channel_capacity() + (get_measure_config().last_is_I() ? 1u : 0u);
}

HighPrecisionTime JNR_FileHeader::get_sampling() const {
    // The sampling time wins when both it and the frequency are set.
    if (m_OM_type == s_type2_recorder && m_type2.get_sampling_time() != 0)
        return HighPrecisionTime::s_millisecond * m_type2.get_sampling_time();
    const std::uint16_t frequency = m_type2.get_sampling_freq();
    // Recorder type 2 with neither value set also falls back to the sampling-rate code. Leaving
    // here on a frequency of 0 keeps the modulo and the division below from dividing by zero.
    if (m_OM_type != s_type2_recorder || frequency == 0)
        return jnrSamplingPeriod(get_measure_config().get_sampling_rate());
    // A truncated period would make the sample times drift away from the
    // unit's clock, so only frequencies with a whole period are accepted.
    if (s_nanoseconds_per_millisecond % frequency != 0)
        throw std::logic_error(
            "corrupted file : sampling frequency gives no whole period in nanoseconds");
    // A frequency of 4 gives 250,000 ns, while 3 leaves a remainder of 1 and has already thrown.
    return HighPrecisionTime::fromNanoseconds(s_nanoseconds_per_millisecond / frequency);
}
