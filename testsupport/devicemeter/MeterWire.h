#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The meter's own encoding of what goes on the line (little-endian words and
// byte sums), written apart from the port's so that each checks the other.
namespace devicemeter {

std::string le16(std::uint16_t value);
std::string le32(std::uint32_t value);
std::uint16_t readLe16(std::string_view bytes);
std::uint32_t readLe32(std::string_view bytes);
// The sum of the bytes, each as 0 to 255.
unsigned byteSum(std::string_view bytes);
// Test data whose blocks all differ: byte k is (7k + k / 256) mod 256.
std::string patternBytes(std::size_t count);

} // namespace devicemeter
