/*
 * Formats a number through std::to_chars, which ignores the locale, into a fixed buffer on the
 * stack.
 */
#include "viewer/panes/core/valuerows/FixedText.h"

#include <array>
#include <charconv>

std::string fixedText(double value, int decimals) {
    // The largest double has 309 digits before the point.
    std::array<char, 400> buffer{};
    // A sign, 309 digits and the point take 311 of the 400 characters, which leaves room for at
    // most 89 decimals. No terminating null is written, so the string is built from the end
    // pointer.
    const std::to_chars_result written = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                                       value, std::chars_format::fixed, decimals);
    return std::string(buffer.data(), written.ptr);
}
