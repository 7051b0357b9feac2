#pragma once

#include <cstdint>
#include <string>

// The measures that a download asks the meter for.
struct MeasureRange {
    std::uint32_t first;
    std::uint32_t last;
    bool operator==(const MeasureRange&) const = default;
};

// The measure numbers that the fields' arrows reach.
constexpr int s_lowest_measure_number = 0;
constexpr int s_highest_measure_number = 45000;
// The last measure asked for when the field is empty, and the field's first
// text.
constexpr int s_default_last_measure = 44826;

// The range of the two fields' texts: an empty last field asks up to
// s_default_last_measure, a first field that holds no whole number asks from
// 0. The range is taken as it stands otherwise (a whole number converted to
// the meter's unsigned numbers).
MeasureRange measureRange(const std::string& firstText, const std::string& lastText);

// The text a field's arrows make of its text: its whole number (0 when it
// holds none) moved by the steps, within the arrows' numbers.
std::string steppedMeasureNumber(const std::string& text, int steps);
