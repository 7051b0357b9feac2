#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The part of a record that a drift extractor works on: from the first
// stack front to the end of the last stack (the last front plus half a
// period), or the whole record when no front is known. Fronts come from
// recorded data, so the window is always kept inside the record: a front
// beyond the record's end clamps there, and fronts that run backwards give
// an empty window.
struct ExtractionWindow {
    std::size_t start = 0;
    std::size_t end = 0;

    std::size_t length() const { return end - start; }
};

ExtractionWindow extractionWindow(std::size_t size, std::uint64_t period,
                                  const std::vector<std::uint64_t>& fronts);

// The window grown by one period on each side, within the record.
ExtractionWindow widened(const ExtractionWindow& window, std::uint64_t period, std::size_t size);

// Subtracts the mean of the window's samples from each of them, leaves the
// rest of the record as it is and returns the mean's absolute value; an
// empty window changes nothing and gives 0.
double subtractWindowMean(std::vector<double>& data, const ExtractionWindow& window);

// Zeroes the samples before `start`, or from `end` on.
void zeroBefore(std::vector<double>& data, std::size_t start);
void zeroFrom(std::vector<double>& data, std::size_t end);

// The sample at a signed index, or 0 outside the record: the source of the
// copies that fill the ends of a window.
inline double sampleOrZero(const std::vector<double>& data, std::int64_t index) {
    return index >= 0 && static_cast<std::uint64_t>(index) < data.size()
               ? data[static_cast<std::size_t>(index)]
               : 0.0;
}
