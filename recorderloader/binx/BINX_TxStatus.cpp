#include "recorderloader/binx/BINX_TxStatus.h"

#include "recorderloader/StreamReading.h"
#include "recorderloader/binx/BinxOutput.h"

namespace {

constexpr std::int32_t s_first_packed_version = 3;
constexpr std::int32_t s_first_byte_version = 6;

std::uint8_t byteOf(std::uint32_t packed, int firstBit) {
    return static_cast<std::uint8_t>(packed >> firstBit);
}

std::uint8_t bitOf(std::uint32_t packed, int bit) {
    return static_cast<std::uint8_t>((packed >> bit) & 1U);
}

} // namespace

BINX_TxStatus::BINX_TxStatus(std::istream& in, std::int32_t recordVersion) {
    if (recordVersion >= s_first_byte_version) {
        readBytes(in);
    } else if (recordVersion >= s_first_packed_version) {
        std::uint32_t packed = 0;
        readField(in, packed);
        unpack(packed);
    }
}

void BINX_TxStatus::readBytes(std::istream& in) {
    readField(in, m_stat_reg_c);
    readField(in, m_stat_reg_i);
    readField(in, m_stat_reg_p);
    readField(in, m_emergency);
    readField(in, m_over_current);
    readField(in, m_open_line);
    readField(in, m_over_heat);
    readField(in, m_low_battery);
}

void BINX_TxStatus::unpack(std::uint32_t packed) {
    m_stat_reg_c = byteOf(packed, 0);
    m_stat_reg_i = byteOf(packed, 8);
    m_stat_reg_p = byteOf(packed, 16);
    m_emergency = bitOf(packed, 24);
    m_over_current = bitOf(packed, 25);
    m_open_line = bitOf(packed, 26);
    m_over_heat = bitOf(packed, 27);
    m_low_battery = bitOf(packed, 28);
}

void BINX_TxStatus::writeToFile(std::ostream& out) const {
    writeField(out, m_stat_reg_c);
    writeField(out, m_stat_reg_i);
    writeField(out, m_stat_reg_p);
    writeField(out, m_emergency);
    writeField(out, m_over_current);
    writeField(out, m_open_line);
    writeField(out, m_over_heat);
    writeField(out, m_low_battery);
}
