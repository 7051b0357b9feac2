#pragma once

#include "platform/chronokit/HighPrecisionTime.h"

#include <ctime>

// The clock of the date-time row: the picker shows calendar fields at the
// GMT offset the program gives (in seconds, as the starts store it), and
// reads them back at the same offset, so that the time zone of the system
// plays no part.

// The fields shown for t; throws std::out_of_range "time out of range" for a
// year before 1970 at that offset.
std::tm shownFields(const HighPrecisionTime& t, int gmtOffsetSeconds);

// The instant of fields shown at the offset, in whole seconds.
HighPrecisionTime instantOfShownFields(const std::tm& fields, int gmtOffsetSeconds);
