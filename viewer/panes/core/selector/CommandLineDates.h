#pragma once

#include "platform/chronokit/HighPrecisionTime.h"

#include <string>

// The start time that a date of the command line (a serial date in days, as
// the start's clock shows it) names for a start of that GMT offset (seconds).
// The date is taken to the nearest millisecond. A date of 0 names no start:
// std::runtime_error with zeroMessage.
HighPrecisionTime commandLineStartTime(double serialDate, int gmtOffset,
                                       const std::string& zeroMessage);

// Whether the two instants fall in the same second (UTC, to the second).
bool sameSecond(const HighPrecisionTime& a, const HighPrecisionTime& b);
