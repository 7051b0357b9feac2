/*
 * Converts words to and from little-endian bytes by arithmetic, whatever the host's byte order,
 * and makes byte sums and test data: le16(0x1234) gives 34 12 in hexadecimal.
 */
#include "testsupport/devicemeter/MeterWire.h"

namespace devicemeter {

std::string le16(std::uint16_t value) {
    return {static_cast<char>(value % 256), static_cast<char>(value / 256)};
}

std::string le32(std::uint32_t value) {
    return le16(static_cast<std::uint16_t>(value % 65536)) +
           le16(static_cast<std::uint16_t>(value / 65536));
}

unsigned byteSum(std::string_view bytes) {
    unsigned sum = 0;
    for (const char byte : bytes) {
        // char may be signed: without the cast 0xFF would add -1 instead of 255.
        sum += static_cast<unsigned char>(byte);
    }
    return sum;
}

std::string patternBytes(std::size_t count) {
    std::string bytes(count, '\0');
    for (std::size_t k = 0; k < count; ++k) {
        // 7k alone repeats every 256 bytes; with k / 256 added, byte 256 is 1 where byte 0 is 0.
        bytes[k] = static_cast<char>((7 * k + k / 256) % 256);
    }
    return bytes;
}

// Needs at least 2 bytes, as operator[] does not check the length.
std::uint16_t readLe16(std::string_view bytes) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[0]) +
                                      256U * static_cast<unsigned char>(bytes[1]));
}

std::uint32_t readLe32(std::string_view bytes) {
    return readLe16(bytes.substr(0, 2)) + 65536U * readLe16(bytes.substr(2, 2));
}

} // namespace devicemeter
