#pragma once

#include "readers/jnrloader/JnrWords.h"

#include <cstdint>

// The transmitter's status, packed in 32 bits: status registers C (bits
// 0-7), I (8-15) and P (16-23), then the flags emergency, over-current,
// open line, over-heat and low battery (bits 24-28).
class JNR_TxStatus {
public:
    JNR_TxStatus() = default;
    explicit JNR_TxStatus(std::uint32_t word) : m_word(word) {}

    std::uint8_t statRegC() const { return static_cast<std::uint8_t>(jnrBits(m_word, 0, 8)); }
    std::uint8_t statRegI() const { return static_cast<std::uint8_t>(jnrBits(m_word, 8, 8)); }
    std::uint8_t statRegP() const { return static_cast<std::uint8_t>(jnrBits(m_word, 16, 8)); }
    bool hasEmergency() const { return jnrBit(m_word, 24); }
    bool hasOverCurrent() const { return jnrBit(m_word, 25); }
    bool hasOpenLine() const { return jnrBit(m_word, 26); }
    bool hasOverHeat() const { return jnrBit(m_word, 27); }
    bool hasLowBat() const { return jnrBit(m_word, 28); }

private:
    std::uint32_t m_word = 0;
};
