#pragma once

#include "viewer/document/timecorrection/BatchStartChange.h"

#include <cstdint>
#include <string>
#include <vector>

// The time-offset dialog: it moves every checked start by a whole number of
// seconds, forward or backward.

// "Duvid change time", the unit "seconds", the label "Time :"; the value
// field takes a minus sign.
BatchDialogTexts timeOffsetDialogTexts(AppLanguage language);

// Moves the start time of each start by `offset` seconds; nothing at all for
// 0. A start whose moved time lies beyond the range of times fails and keeps
// its time.
std::vector<FailedStart> applyTimeOffset(ProjectFile& project, std::int64_t offset,
                                         const StartsByFile& starts);

// OK: the checked I starts, then the checked V starts, are moved by the
// field's whole number of seconds (an empty field is 0). Any other text is
// refused.
BatchOutcome acceptTimeOffset(ProjectFile& project, const StartCheckTree& tree,
                              const std::string& field, AppLanguage language);
