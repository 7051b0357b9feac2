/*
 * Parses with from_chars, which ignores the locale: "12a" stops before the end and is refused,
 * while "inf" parses but fails the finite check.
 */
#include "viewer/panes/core/view/InjectedCurrent.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

double parseInjectedCurrent(const std::string& text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) {
        throw std::runtime_error(text + " not a number");
    }
    return value;
}
