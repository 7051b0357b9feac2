#include "setupdialogs/widgets/controls/DateTimeRowClock.h"

#include <stdexcept>

std::tm shownFields(const HighPrecisionTime& t, int hourOffset) {
    const std::tm fields = t.toTm(hourOffset);
    if (fields.tm_year < 70) {
        throw std::out_of_range("time out of range");
    }
    return fields;
}

HighPrecisionTime instantOfShownFields(const std::tm& fields, int hourOffset) {
    return HighPrecisionTime::fromTm(fields, hourOffset);
}
