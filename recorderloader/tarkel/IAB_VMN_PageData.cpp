/*
 * Turns the words of one sample record into flags, a counter and channel values. Both constructors
 * decode the control word first, because the channel count it yields bounds the loop that reads
 * the values after it.
 */
#include "recorderloader/tarkel/IAB_VMN_PageData.h"

#include "recorderloader/tarkel/TarkelControlWord.h"
#include "recorderloader/tarkel/TarkelOverloadRule.h"

#include <bit>

IAB_VMN_PageData::IAB_VMN_PageData(const IAB_VMN_RawPage& page, std::size_t wordIndex) {
    decodeControlWord(page.word(wordIndex));
    for (std::size_t c = 0; c < m_n_channel; ++c)
        m_values[c] = std::bit_cast<float>(page.word(wordIndex + 1 + c));
}

IAB_VMN_PageData::IAB_VMN_PageData(std::span<const std::uint32_t> words, std::uint16_t overloads)
    : m_overloads(overloads) {
    decodeControlWord(words[0]);
    for (std::size_t c = 0; c < m_n_channel; ++c)
        m_values[c] = std::bit_cast<float>(words[1 + c]);
}

void IAB_VMN_PageData::decodeControlWord(std::uint32_t word) {
    m_has_pps = tarkelcontrol::hasPPS(word);
    m_second_flag = tarkelcontrol::secondFlag(word);
    // Four bits give at most 15, the size of m_values, so the loops stay inside it. The word
    // 0x00000731 gives PPS set, 3 channels and counter 7.
    m_n_channel = static_cast<std::uint8_t>(tarkelcontrol::channelCount(word));
    m_n_10_ms = tarkelcontrol::sampleCounter(word);
}

void IAB_VMN_PageData::computeOverloads(double threshold) {
    m_overloads = tarkelOverloadMask(std::span(m_values).first(m_n_channel), threshold);
}
