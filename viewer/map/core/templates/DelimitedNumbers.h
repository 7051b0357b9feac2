#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Parser {

// Reads numbers one after the other from a text, as a stream extraction
// would: blanks before a number are skipped, a '+' sign is allowed, and
// between two numbers exactly one character of any kind is taken. A value
// that does not fit its type, or a real that is not finite, is no number.
// Once a read fails, every later read fails too.
class DelimitedNumbers {
public:
    explicit DelimitedNumbers(std::string_view text) : m_rest(text) {}

    std::optional<int> nextInt();
    std::optional<std::uint64_t> nextUnsigned();
    std::optional<double> nextReal();
    // The id of a complete template: an unsigned 64-bit value, or -1 for
    // none (all bits set).
    std::optional<std::uint64_t> nextIdOrNone();

private:
    template <class Number> std::optional<Number> next();
    void skipBlanks();

    std::string_view m_rest;
    bool m_first = true;
    bool m_failed = false;
};

} // namespace Parser
