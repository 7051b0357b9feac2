/*
 * Consumes a string view from the front: each read drops one delimiter, skips blanks and parses
 * with std::from_chars, and m_failed makes a failure permanent. "12/03/2024" read with nextInt
 * gives 12, 3 and 2024.
 */
#include "viewer/map/core/templates/DelimitedNumbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace Parser {

namespace {

bool isBlank(char character) {
    return character == ' ' || character == '\t' || character == '\n' || character == '\r' ||
           character == '\v' || character == '\f';
}

} // namespace

void DelimitedNumbers::skipBlanks() {
    while (!m_rest.empty() && isBlank(m_rest.front()))
        m_rest.remove_prefix(1);
}

template <class Number> std::optional<Number> DelimitedNumbers::next() {
    if (!m_first && !m_failed) {
        if (m_rest.empty())
            m_failed = true;
        else
            m_rest.remove_prefix(1);
    }
    m_first = false;
    if (m_failed)
        return std::nullopt;
    skipBlanks();
    // std::from_chars refuses a leading '+', so it is dropped here; before a '-' it is kept, which
    // makes "+-5" fail instead of reading as -5.
    if (m_rest.size() > 1 && m_rest.front() == '+' && m_rest[1] != '-')
        m_rest.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), value);
    if (error != std::errc()) {
        m_failed = true;
        return std::nullopt;
    }
    m_rest.remove_prefix(static_cast<std::size_t>(end - m_rest.data()));
    return value;
}

std::optional<int> DelimitedNumbers::nextInt() {
    return next<int>();
}

std::optional<std::uint64_t> DelimitedNumbers::nextUnsigned() {
    return next<std::uint64_t>();
}

std::optional<double> DelimitedNumbers::nextReal() {
    const std::optional<double> value = next<double>();
    if (value && !std::isfinite(*value)) {
        m_failed = true;
        return std::nullopt;
    }
    return value;
}

std::optional<std::uint64_t> DelimitedNumbers::nextIdOrNone() {
    // The look-ahead runs on a copy, so an id above the signed 64-bit range fails there without
    // setting m_failed here and is then read as unsigned.
    const std::optional<std::int64_t> none = DelimitedNumbers(*this).next<std::int64_t>();
    if (none == -1) {
        next<std::int64_t>();
        return std::numeric_limits<std::uint64_t>::max();
    }
    return next<std::uint64_t>();
}

} // namespace Parser
