#pragma once

#include <cstdint>
#include <istream>
#include <ostream>

// The transmitter status of a BINX record: status registers C, I and P and
// the flags emergency, over-current, open line, over-heat and low battery,
// one byte each. The bytes are kept as stored; a flag is set when its byte
// is nonzero. Record versions 6 and above store the eight bytes; versions 3
// to 5 pack them in one uint32 (bits 0-7 C, 8-15 I, 16-23 P, bits 24 to 28
// the flags); earlier versions carry none.
class BINX_TxStatus {
public:
    BINX_TxStatus() = default;
    BINX_TxStatus(std::istream& in, std::int32_t recordVersion);

    std::uint8_t getStatRegC() const { return m_stat_reg_c; }
    std::uint8_t getStatRegI() const { return m_stat_reg_i; }
    std::uint8_t getStatRegP() const { return m_stat_reg_p; }
    bool isEmergency() const { return m_emergency != 0; }
    bool isOverCurrent() const { return m_over_current != 0; }
    bool isOpenLine() const { return m_open_line != 0; }
    bool isOverHeat() const { return m_over_heat != 0; }
    bool isLowBattery() const { return m_low_battery != 0; }

    void setStatRegC(std::uint8_t value) { m_stat_reg_c = value; }
    void setStatRegI(std::uint8_t value) { m_stat_reg_i = value; }
    void setStatRegP(std::uint8_t value) { m_stat_reg_p = value; }
    void setEmergency(bool on) { m_emergency = on; }
    void setOverCurrent(bool on) { m_over_current = on; }
    void setOpenLine(bool on) { m_open_line = on; }
    void setOverHeat(bool on) { m_over_heat = on; }
    void setLowBattery(bool on) { m_low_battery = on; }

    // The eight bytes of the current record version.
    void writeToFile(std::ostream& out) const;

private:
    void readBytes(std::istream& in);
    void unpack(std::uint32_t packed);

    std::uint8_t m_stat_reg_c = 0;
    std::uint8_t m_stat_reg_i = 0;
    std::uint8_t m_stat_reg_p = 0;
    std::uint8_t m_emergency = 0;
    std::uint8_t m_over_current = 0;
    std::uint8_t m_open_line = 0;
    std::uint8_t m_over_heat = 0;
    std::uint8_t m_low_battery = 0;
};
