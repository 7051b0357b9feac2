#pragma once

#include "platform/chronokit/HighPrecisionTime.h"

#include <string>

// The date cells of the split grid hold dates as "YYYY-MM-DD" (the form of
// HighPrecisionTime::getDate), whatever the user's locale. The midnight
// (UTC) that begins the date; a text that is not such a date, the empty
// text included, throws std::runtime_error "\"<text>\" not a valid date".
HighPrecisionTime parseDate(const std::string& text);
