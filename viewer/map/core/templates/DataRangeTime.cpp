/*
 * Copies the six fields unchanged into a zeroed tm, so tm_wday and tm_yday are not computed and
 * tm_isdst stays 0.
 */
#include "viewer/map/core/templates/DataRangeTime.h"

namespace Parser::Positions {

std::tm DataRangeTime::toTm() const {
    std::tm calendar{};
    calendar.tm_year = year;
    calendar.tm_mon = month;
    calendar.tm_mday = day;
    calendar.tm_hour = hour;
    calendar.tm_min = minute;
    calendar.tm_sec = second;
    return calendar;
}

} // namespace Parser::Positions
