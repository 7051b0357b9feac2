/*
 * Lets std::from_chars do the parsing and judges its result by how far it read and by its error
 * code.
 */
#include "viewer/document/timecorrection/WholeNumber.h"

#include <charconv>
#include <limits>
#include <system_error>

std::optional<std::int64_t> wholeNumber(std::string_view text) {
    std::int64_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // An empty text needs its own check: stop equals end there too. A number too large also
    // reaches end and is clamped below.
    if (text.empty() || stop != end)
        return std::nullopt;
    if (error == std::errc::result_out_of_range)
        return text.front() == '-' ? std::numeric_limits<std::int64_t>::min()
                                   : std::numeric_limits<std::int64_t>::max();
    return value;
}
