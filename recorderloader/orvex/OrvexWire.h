#pragma once

#include <cstdint>
#include <optional>
#include <span>

class TPortVirt;

// The words and byte runs of the Orvex download on the meter's line
// (little-endian words).
namespace orvex {

// A word whose four bytes come within `timeout` milliseconds; none otherwise.
std::optional<std::uint32_t> receiveWord(TPortVirt& port, int timeout);
// Whether every byte of `bytes` came, each within `timeout` milliseconds.
bool receiveBytes(TPortVirt& port, std::span<char> bytes, int timeout);
void sendWord(TPortVirt& port, std::uint32_t value);

} // namespace orvex
