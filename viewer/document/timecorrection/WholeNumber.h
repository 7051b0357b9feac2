#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The value of a text that is wholly a decimal integer: an optional minus
// sign and at least one digit, nothing else. A value beyond 64 bits gives
// the nearest 64-bit one. None for any other text, the empty one included.
std::optional<std::int64_t> wholeNumber(std::string_view text);
