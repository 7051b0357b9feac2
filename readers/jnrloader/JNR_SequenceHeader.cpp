/*
 * Decodes the 34-word header in two stages: the base class constructor takes the first 18 words,
 * then decodeSequence takes the 16 that follow. The firmware version passes through both stages,
 * since each has fields whose place depends on it.
 */
#include "readers/jnrloader/JNR_SequenceHeader.h"

#include <stdexcept>

namespace {

// From this firmware on the injection count is stored and the skipped
// electrodes move out of word 30.
constexpr std::uint32_t s_injection_count_firmware = 10004;
// From this firmware on the skipped electrodes sit in word 28.
constexpr std::uint32_t s_late_skipped_firmware = 10107;

// Word numbers below are those of the whole header; the sequence part
// starts at word 18.
constexpr std::size_t s_sequence_word = JNR_MeasureConfig::s_file_size;

// Eight characters per word, the first in the lowest byte: character 9 is bits 8-15 of word 1. The
// span must hold at least N / 8 words.
template <std::size_t N>
void unpackCharacters(std::span<const JnrWord> words, std::array<char, N>& characters) {
    for (std::size_t i = 0; i < N; ++i)
        characters[i] = static_cast<char>(jnrBits(words[i / 8], 8 * (i % 8), 8));
}

std::uint16_t skippedElectrodes(std::span<const JnrWord> words, std::uint32_t firmware) {
    // Turns a whole-header word number into an index of the sequence part, so word 24 is element
    // 6.
    const auto word = [&](std::size_t number) { return words[number - s_sequence_word]; };
    // Older firmware keeps this count in the low half of word 30, which later holds the injection
    // count.
    if (firmware < s_injection_count_firmware)
        return static_cast<std::uint16_t>(jnrBits(word(30), 0, 16));
    if (firmware < s_late_skipped_firmware)
        return static_cast<std::uint16_t>(jnrBits(word(27), 16, 16));
    return static_cast<std::uint16_t>(jnrBits(word(28), 16, 16));
}

} // namespace

JNR_SequenceHeader::JNR_SequenceHeader(std::span<const JnrWord> words, std::size_t start,
                                       std::uint32_t firmware)
    : JNR_MeasureConfig(words, start, firmware) {
    // The base class has only made sure of 18 words; a record of 18 to 33 words passes there and
    // is refused here.
    if (start > words.size() || words.size() - start < s_total_file_size)
        throw std::runtime_error("not enough data to build a MeasureConfig");
    decodeSequence(words.subspan(start + s_sequence_word).first<s_specific_file_size>(), firmware);
}

void JNR_SequenceHeader::decodeSequence(std::span<const JnrWord, s_specific_file_size> words,
                                        std::uint32_t firmware) {
    const auto word = [&](std::size_t number) { return words[number - s_sequence_word]; };
    unpackCharacters(words.subspan(0, 2), m_seq_directory);
    unpackCharacters(words.subspan(2, 4), m_seq_file);
    m_quadripole_measured = static_cast<std::int32_t>(jnrHigh(word(24)));
    m_n_quadripole = static_cast<std::int32_t>(jnrLow(word(25)));
    m_n_remote_quadripole = static_cast<std::int32_t>(jnrHigh(word(25)));
    m_first_quadripole_id = static_cast<std::int32_t>(jnrLow(word(26)));
    m_last_quadripole_id = static_cast<std::int32_t>(jnrHigh(word(26)));
    m_n_electrode = static_cast<std::uint16_t>(jnrBits(word(27), 0, 16));
    // The electrode ids are signed, unlike the counts beside them: stored 0xFFFF reads as -1.
    m_first_electrode_id = static_cast<std::int16_t>(jnrBits(word(27), 32, 16));
    m_last_electrode_id = static_cast<std::int16_t>(jnrBits(word(28), 0, 16));
    m_n_skipped_electrode = skippedElectrodes(words, firmware);
    m_n_gap_filler = static_cast<std::int32_t>(jnrHigh(word(28)));
    m_n_injection_min = static_cast<std::int32_t>(jnrLow(word(29)));
    m_n_skipped_quadripole = static_cast<std::int32_t>(jnrHigh(word(29)));
    // For older firmware the count stays 0, because these bits then hold the skipped electrodes.
    if (firmware >= s_injection_count_firmware)
        m_n_injection = static_cast<std::int32_t>(jnrLow(word(30)));
    m_spacing = jnrFloat(jnrHigh(word(30)));
}

// The result is always 16 characters long, with any zero bytes included, so it may differ from the
// same name held without padding.
std::string JNR_SequenceHeader::getSeqDirectory() const {
    return std::string(m_seq_directory.begin(), m_seq_directory.end());
}

std::string JNR_SequenceHeader::getSeqFile() const {
    return std::string(m_seq_file.begin(), m_seq_file.end());
}
