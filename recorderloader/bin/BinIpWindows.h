#pragma once

#include <array>
#include <cstddef>

// A BIN record describes up to 20 IP windows by their widths in ms.
inline constexpr std::size_t binIpWindowCount = 20;
using BinIpWindowWidths = std::array<float, binIpWindowCount>;

// The number of windows that count: those before the first zero or negative
// width. A negative width, and every non-zero width after the first zero or
// negative one, is reported to the warning stream of the Journal with its
// index (from 0); the record still stands.
std::size_t countValidIpWindows(const BinIpWindowWidths& widths);
