#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A count typed in a dialog: decimal digits only (no sign, no blank), an
// empty text meaning 0, at most `maximum`; nothing for any other text, so
// that a number too large is refused rather than wrapped or clamped.
std::optional<std::uint64_t> parseCountText(std::string_view text, std::uint64_t maximum);
