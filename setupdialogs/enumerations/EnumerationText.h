#pragma once

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

// One row of the text table of an enumeration.
template <class Enumeration> struct EnumerationText {
    Enumeration value;
    const char* text;
};
template <class Enumeration> EnumerationText(Enumeration, const char*) -> EnumerationText<Enumeration>;

// The text of `value` in `table`; throws std::logic_error with `errorText`
// when the table has no row for it.
template <class Enumeration, std::size_t Size>
std::string textOf(const std::array<EnumerationText<Enumeration>, Size>& table, Enumeration value,
                   const char* errorText) {
    const auto row = std::ranges::find(table, value, &EnumerationText<Enumeration>::value);
    if (row == table.end())
        throw std::logic_error(errorText);
    return row->text;
}
