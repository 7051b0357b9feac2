/*
 * Decodes status flags and small numbers from one 64-bit word on demand. The word is stored
 * unchanged, and each getter shifts and masks its own bits, so the positions given here are the
 * whole definition of the layout. Some bits between the fields have no getter.
 */
#pragma once

#include "readers/jnrloader/JnrWords.h"

#include <cstdint>

// The unit's status, packed in one word of the long start header and of the
// TMQ record. A short header has none: every field reads 0.
class JnrStatusWord {
public:
    JnrStatusWord() = default;
    explicit JnrStatusWord(JnrWord word) : m_word(word) {}

    bool hasAlarm() const { return jnrBit(m_word, 0); }
    // Bits 1-3, so 0 to 7: a word ending in binary 1011 has the alarm set and the type 5.
    std::uint8_t getTypeOfRemote() const { return field(1, 3); }
    bool isShutdownRs() const { return jnrBit(m_word, 4); }
    bool isCom0Enabled() const { return jnrBit(m_word, 5); }
    bool isCom1Enabled() const { return jnrBit(m_word, 6); }
    bool isRS485Enabled() const { return jnrBit(m_word, 7); }
    bool isWifiEnabled() const { return jnrBit(m_word, 8); }
    bool isGpsEnabled() const { return jnrBit(m_word, 9); }
    std::uint8_t getWaitRsCheck() const { return field(10, 3); }
    bool isRsCheckStored() const { return jnrBit(m_word, 13); }
    bool isRsCheckSaved() const { return jnrBit(m_word, 14); }
    bool isTxInAsked() const { return jnrBit(m_word, 15); }
    bool isMonitoring() const { return jnrBit(m_word, 16); }
    std::uint8_t getTypeOfSwitch() const { return field(17, 2); }
    // Starts at 20, not directly after the switch type, which ends at bit 18.
    std::uint8_t getContinuousSurvey() const { return field(20, 2); }
    std::uint8_t getContinuousSurveyGps() const { return field(22, 3); }
    std::uint8_t getContinousSurveyMarker() const { return field(26, 3); }
    // From here on the fields lie in the high half of the word.
    bool isLastDataStored() const { return jnrBit(m_word, 32); }
    std::uint8_t getScriptCmdIndex() const { return field(33, 7); }
    bool getPPSStatusA() const { return jnrBit(m_word, 41); }
    bool hasExternalBat() const { return jnrBit(m_word, 42); }
    bool hasSwitchError() const { return jnrBit(m_word, 45); }
    bool isSwitchQuoshOn() const { return jnrBit(m_word, 48); }
    bool getPPSStatusB() const { return jnrBit(m_word, 49); }
    std::uint8_t getCopyOrMoveOnUsb() const { return field(50, 2); }
    bool hasExternalTxBat() const { return jnrBit(m_word, 57); }

private:
    // A count above 8 would lose its upper bits in the cast; the widest field here has 7.
    std::uint8_t field(unsigned first, unsigned count) const {
        return static_cast<std::uint8_t>(jnrBits(m_word, first, count));
    }

    JnrWord m_word = 0;
};
