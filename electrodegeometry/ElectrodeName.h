#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Role of an electrode in a four-electrode measurement: A and B inject the
// current, M and N measure the potential. The value indexes four-element
// arrays, so the order A, B, M, N is fixed.
enum class ElectrodeName : std::uint8_t { A = 0, B = 1, M = 2, N = 3 };

// "A", "B", "M" or "N"; the empty string for any other value.
std::string toStringElectrode(ElectrodeName name);

// The name whose text equals `text` exactly; throws std::runtime_error
// "<text> : not valid ElectrodeName" for any other text.
ElectrodeName stringToElectrode(std::string text);

// The value of a name as an array index.
constexpr std::size_t electrodeIndex(ElectrodeName name) {
    return static_cast<std::size_t>(name);
}
