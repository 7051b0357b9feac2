#pragma once

#include <cstdint>

// The vocabulary of the converter layer: the status every call answers, the
// handle of an open converter and the codes that the calls take.
namespace ftd2xx {

enum class Status : std::uint32_t {
    ok = 0,
    invalidHandle = 1,
    deviceNotFound = 2,
    deviceNotOpened = 3,
    ioError = 4,
    invalidParameter = 6,
    notSupported = 17,
};

// An open converter. Handles are never reused, so a closed one stays invalid.
enum class Handle : std::uint32_t { none = 0 };

// listDevices: report the number of connected converters only.
inline constexpr std::uint32_t LIST_NUMBER_ONLY = 0x80000000U;

// setDataCharacteristics.
inline constexpr std::uint8_t WORD_LENGTH_7 = 7;
inline constexpr std::uint8_t WORD_LENGTH_8 = 8;
inline constexpr std::uint8_t STOP_BITS_1 = 0;
inline constexpr std::uint8_t STOP_BITS_2 = 2;
inline constexpr std::uint8_t PARITY_NONE = 0;
inline constexpr std::uint8_t PARITY_ODD = 1;
inline constexpr std::uint8_t PARITY_EVEN = 2;
inline constexpr std::uint8_t PARITY_MARK = 3;
inline constexpr std::uint8_t PARITY_SPACE = 4;

// setFlowControl.
inline constexpr std::uint16_t FLOW_NONE = 0x0000;
inline constexpr std::uint16_t FLOW_RTS_CTS = 0x0100;
inline constexpr std::uint16_t FLOW_DTR_DSR = 0x0200;
inline constexpr std::uint16_t FLOW_XON_XOFF = 0x0400;

// getModemStatus: the low byte holds the modem lines, the next the line status.
inline constexpr std::uint32_t MODEM_STATUS_DSR = 0x20;

// purge.
inline constexpr std::uint32_t PURGE_RX = 1;
inline constexpr std::uint32_t PURGE_TX = 2;

// Version words: byte 2 major, byte 1 minor, byte 0 build.
constexpr std::uint32_t versionWord(std::uint32_t major, std::uint32_t minor, std::uint32_t build) {
    return (major & 0xFFU) << 16 | (minor & 0xFFU) << 8 | (build & 0xFFU);
}

} // namespace ftd2xx
