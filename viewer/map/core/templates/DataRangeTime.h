#pragma once

#include <compare>
#include <ctime>

namespace Parser::Positions {

// The calendar time from which the positions of a block of the light
// template hold, with the fields of a C tm record: the month counted from 0,
// the year from 1900. The value with every field 0 is the placeholder line,
// whose block holds for every start.
struct DataRangeTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool isPlaceholder() const { return *this == DataRangeTime{}; }
    // A tm record with these fields, every other field 0.
    std::tm toTm() const;

    // By year, month, day, hour, minute, second.
    auto operator<=>(const DataRangeTime&) const = default;
};

} // namespace Parser::Positions
