/*
 * Turns the text of a field into a number in two steps: a check of its characters separates Empty
 * and Invalid, then std::from_chars converts and reports overflow. The check comes first because
 * from_chars is content with a valid beginning, reading "12a" as 12, and for doubles also takes
 * words such as "inf". A refused text carries the value 0.
 */
#include "setupdialogs/widgets/controls/NumberParsing.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace {

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

bool isDecimalNumber(std::string_view text) {
    if (!text.empty() && text.front() == '-') {
        text.remove_prefix(1);
    }
    // "-" and "." hold no digit and are refused, while "5." and ".5" pass.
    const bool hasDigit = std::any_of(text.begin(), text.end(), isDigit);
    const bool onlyDigitsAndPoints =
        std::all_of(text.begin(), text.end(), [](char c) { return isDigit(c) || c == '.'; });
    return hasDigit && onlyDigitsAndPoints && std::count(text.begin(), text.end(), '.') <= 1;
}

template <typename T> ParsedNumber<T> refused(NumberStatus status) {
    return {status, T{}};
}

} // namespace

ParsedNumber<std::uint64_t> parseUnsigned(std::string_view text, std::uint64_t maximum) {
    if (text.empty()) {
        return refused<std::uint64_t>(NumberStatus::Empty);
    }
    if (!std::all_of(text.begin(), text.end(), isDigit)) {
        return refused<std::uint64_t>(NumberStatus::Invalid);
    }
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // On overflow from_chars leaves value at 0, which the comparison with maximum would let
    // through, so the error is tested too.
    if (error == std::errc::result_out_of_range || value > maximum) {
        return refused<std::uint64_t>(NumberStatus::OutOfRange);
    }
    return {NumberStatus::Valid, value};
}

ParsedNumber<double> parseNumeric(std::string_view text) {
    if (text.empty()) {
        return refused<double>(NumberStatus::Empty);
    }
    if (!isDecimalNumber(text)) {
        return refused<double>(NumberStatus::Invalid);
    }
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    // A "1" followed by 400 zeros ends here.
    if (error == std::errc::result_out_of_range) {
        return refused<double>(NumberStatus::OutOfRange);
    }
    if (error != std::errc() || stop != end) {
        return refused<double>(NumberStatus::Invalid);
    }
    return {NumberStatus::Valid, value};
}
