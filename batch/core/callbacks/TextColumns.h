#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The width of a UTF-8 text in a fixed-width table: its number of
// characters (code points), whatever their number of bytes.
std::size_t characterCount(std::string_view text);

// The text followed by blanks up to the width in characters; a longer text
// is kept whole.
std::string padded(std::string text, std::size_t width);
