/*
 * Decodes the 18-word configuration record into plain members, once, in the constructor. The
 * constructor checks the length, then hands word 0 to decodeSettings and the IP windows to
 * decodeWindows, and reads the remaining words itself. The firmware version matters only for word
 * 0, where it selects the place of two fields. The getters at the end derive their answers from
 * the decoded members and translate the unit's own codes into the program's enumerations.
 */
#include "readers/jnrloader/JNR_MeasureConfig.h"

#include "journal/Journal.h"
#include "readers/jnrloader/JnrCheckedArray.h"

#include <stdexcept>

namespace {

// From this firmware on the electrode array code takes 6 bits, and the
// automatic / manual setting moves to bits 56-58.
constexpr std::uint32_t s_wide_array_firmware = 10107;
// From this firmware on the automatic / manual setting sits in bits 46-47.
constexpr std::uint32_t s_late_setting_firmware = 10204;

// Only the high half of this word is a window; its low half holds the M delay.
constexpr std::size_t s_first_window_word = 2;

// Channel layouts whose last channel is the current channel.
bool layoutEndsWithCurrent(std::uint64_t layout) {
    // The layout is a 3-bit code, so the other six values mean that no current channel is added.
    return layout == 3 || layout == 4;
}

// The setting had to leave bits 44-45 once the array code grew over them. Firmware 10106 thus
// reads bits 44-45, 10107 to 10203 bits 56-58, and 10204 onwards bits 46-47, just above the wider
// array code.
std::uint8_t autoManSetting(JnrWord word, std::uint32_t firmware) {
    if (firmware < s_wide_array_firmware)
        return static_cast<std::uint8_t>(jnrBits(word, 44, 2));
    if (firmware < s_late_setting_firmware)
        return static_cast<std::uint8_t>(jnrBits(word, 56, 3));
    return static_cast<std::uint8_t>(jnrBits(word, 46, 2));
}

// Window k sits in the high half of word 2 + k / 2 when k is even, in the
// low half of word 2 + (k + 1) / 2 when it is odd.
std::int32_t storedWindow(std::span<const JnrWord, JNR_MeasureConfig::s_file_size> words,
                          std::size_t k) {
    // Rounding up makes an odd window share its word with the next even one: k = 1 and k = 2 both
    // give word 3, low then high half. The last window, k = 19, is the low half of word 12, whose
    // high half is the transmitter current.
    const JnrWord word = words[s_first_window_word + (k + 1) / 2];
    return static_cast<std::int32_t>(k % 2 == 0 ? jnrHigh(word) : jnrLow(word));
}

} // namespace

JNR_MeasureConfig::JNR_MeasureConfig(std::span<const JnrWord> words, std::size_t start,
                                     std::uint32_t firmware) {
    // The first test must come first: the sizes are unsigned, so with start beyond the end the
    // subtraction would wrap to a huge value and pass.
    if (start > words.size() || words.size() - start < s_file_size)
        throw std::runtime_error("not enough data to build a MeasureConfig");
    const auto own = words.subspan(start).first<s_file_size>();
    decodeSettings(own[0], firmware);
    m_time = jnrLow(own[1]);
    m_v_delay = jnrHigh(own[1]);
    m_M_delay = jnrLow(own[2]);
    decodeWindows(own);
    m_tx_current = jnrFloat(jnrHigh(own[12]));
    m_vab_max_tx = jnrFloat(jnrLow(own[13]));
    m_stored_n_channel = jnrHigh(own[13]);
    m_cren_min = static_cast<std::int32_t>(jnrLow(own[14]));
    m_cren_max = static_cast<std::int32_t>(jnrHigh(own[14]));
    m_cren_rho = jnrDouble(own[15]);
    m_cren_mpp = jnrDouble(own[16]);
}

void JNR_MeasureConfig::decodeSettings(JnrWord word, std::uint32_t firmware) {
    m_filter = static_cast<std::uint8_t>(jnrBits(word, 0, 3));
    m_trig_synchro = static_cast<std::uint8_t>(jnrBits(word, 3, 5));
    m_sampling_rate = static_cast<SamplingRate>(jnrBits(word, 8, 4));
    m_vab_request = static_cast<std::uint8_t>(jnrBits(word, 12, 4));
    m_vmn_request = static_cast<std::uint8_t>(jnrBits(word, 16, 3));
    m_tx_regulation = static_cast<std::uint8_t>(jnrBits(word, 19, 3));
    m_type_tx_rx = static_cast<std::uint8_t>(jnrBits(word, 22, 2));
    m_signal_length = static_cast<std::uint8_t>(jnrBits(word, 24, 3));
    m_time_mode = static_cast<std::uint8_t>(jnrBits(word, 27, 3));
    m_sequence_type = static_cast<std::uint8_t>(jnrBits(word, 32, 3));
    m_synchro_type = static_cast<std::uint8_t>(jnrBits(word, 35, 3));
    m_auto_gain = jnrBit(word, 38);
    m_mpp_unit = jnrBit(word, 39);
    // Reading 6 bits from older firmware would mix the setting in bits 44-45 into the array code.
    const unsigned arrayBits = firmware < s_wide_array_firmware ? 4 : 6;
    m_electrode_dispo = static_cast<ElArray>(jnrBits(word, 40, arrayBits));
    m_auto_man_setting = autoManSetting(word, firmware);
    m_last_is_I = layoutEndsWithCurrent(jnrBits(word, 48, 3));
    m_device_type = static_cast<DeviceType>(jnrBits(word, 51, 4));
}

// Every width is kept; only the leading positive ones count as windows.
void JNR_MeasureConfig::decodeWindows(std::span<const JnrWord, s_file_size> words) {
    bool zeroSeen = false;
    for (std::size_t k = 0; k < s_max_n_M_window; ++k) {
        const std::int32_t width = storedWindow(words, k);
        // Stored before the checks, so get_t_M also returns widths that the count leaves out.
        m_t_M[k] = width;
        if (width < 0) {
            Journal::warning() << "negative TM" << k << " found, skipping next" << std::endl;
            // A negative width ends the count just as a zero does. Widths 10, 20, 0, 30 give a
            // count of 2 and one warning, for window 3.
            zeroSeen = true;
        } else if (width == 0) {
            zeroSeen = true;
        } else if (zeroSeen) {
            Journal::warning() << "non zero TM" << k << " found after zero one, ignoring"
                               << std::endl;
        } else {
            ++m_n_M_window;
        }
    }
}

std::int32_t JNR_MeasureConfig::get_t_M(std::size_t k) const {
    return jnrCheckedAt(m_t_M, k);
}

std::uint64_t JNR_MeasureConfig::get_n_channel() const {
    // Widened before the addition, so the largest 32-bit stored count plus one does not wrap to 0.
    return std::uint64_t{m_stored_n_channel} + (m_last_is_I ? 1 : 0);
}

ElectrodeDisposition JNR_MeasureConfig::getElectrodeDispo() const {
    // Disposition values by array code; 21 to 24 have no text name.
    static constexpr std::array<std::uint8_t, 18> s_dispositions = {
        0, 10, 11, 12, 6, 9, 17, 15, 16, 13, 3, 1, 22, 23, 24, 14, 20, 21};
    // The code comes from up to 6 bits and was cast unchecked, so it can reach 63; from 18 on it
    // yields disposition 0 instead of reading past the table. Wenner, code 4, gives 6.
    const auto code = static_cast<std::size_t>(m_electrode_dispo);
    return static_cast<ElectrodeDisposition>(code < s_dispositions.size() ? s_dispositions[code]
                                                                          : 0);
}

DeviceType_t JNR_MeasureConfig::getDeviceModel() const {
    switch (m_device_type) {
    case DeviceType::SamrelQuosh:
        return DeviceType_t::SamrelQuosh;
    case DeviceType::Tavon:
        return DeviceType_t::Tavon;
    case DeviceType::VelstQuosh:
        return DeviceType_t::VelstQuosh;
    // The 4-bit field can also hold codes without an enumerator, which end here too.
    default:
        return DeviceType_t::Unknown;
    }
}
