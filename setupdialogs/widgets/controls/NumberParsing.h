#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

// How the text of a value field reads as a number. A number beyond what its
// type holds is refused, never wrapped or clamped.
enum class NumberStatus { Valid, Empty, Invalid, OutOfRange };

template <typename T> struct ParsedNumber {
    NumberStatus status = NumberStatus::Empty;
    T value{}; // 0 unless the status is Valid
};

// Decimal digits only (no sign, no blank), at most `maximum`.
ParsedNumber<std::uint64_t>
parseUnsigned(std::string_view text,
              std::uint64_t maximum = std::numeric_limits<std::uint64_t>::max());

// An optional leading "-", then digits with at most one "." among them (one
// digit at least), as the numeric edit lets them be typed; the value must be
// a finite double.
ParsedNumber<double> parseNumeric(std::string_view text);
