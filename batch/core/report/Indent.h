#pragma once

#include <ostream>
#include <string_view>

// The unit of indentation of the report and log lines: four blanks.
inline constexpr std::string_view s_indentUnit = "    ";

// A stream manipulator that writes its unit `count` times (nothing for a
// count of 0 or below): `stream << indent(s_indentUnit, 2)`.
struct Indent {
    std::string_view unit;
    int count;
};

constexpr Indent indent(std::string_view unit, int count) {
    return Indent{unit, count};
}

std::ostream& operator<<(std::ostream& stream, const Indent& indentation);
