#pragma once

#include <string>
#include <unordered_map>

// The icons of the icon font by name (compared exactly, case-sensitive), each
// with the code point of its glyph.
using IconCodePointTable = std::unordered_map<std::string, char16_t>;

// The one table of the process, built on the first call (once, even when
// several threads make it at the same time) and read-only afterwards.
const IconCodePointTable& getIconCodePoints();
