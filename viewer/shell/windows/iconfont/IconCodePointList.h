#pragma once

#include <span>
#include <string_view>

// One icon of the icon font: its name and the private-use code point of its
// glyph.
struct IconCodePoint {
    std::string_view name;
    char16_t codePoint;
};

// Every icon of the font shipped beside the program, generated from the font
// file at build time; several names may share one code point.
std::span<const IconCodePoint> iconCodePointList();
