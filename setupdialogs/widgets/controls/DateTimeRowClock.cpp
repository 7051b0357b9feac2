/*
 * Converts between instants and calendar fields, leaving the offset arithmetic to
 * HighPrecisionTime.
 */
#include "setupdialogs/widgets/controls/DateTimeRowClock.h"

#include <stdexcept>

std::tm shownFields(const HighPrecisionTime& t, int gmtOffsetSeconds) {
    const std::tm fields = t.toTm(gmtOffsetSeconds);
    // tm_year counts from 1900, so 70 means 1970.
    if (fields.tm_year < 70) {
        throw std::out_of_range("time out of range");
    }
    return fields;
}

HighPrecisionTime instantOfShownFields(const std::tm& fields, int gmtOffsetSeconds) {
    return HighPrecisionTime::fromTm(fields, gmtOffsetSeconds);
}
