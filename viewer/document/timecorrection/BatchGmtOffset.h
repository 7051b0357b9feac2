#pragma once

#include "viewer/document/timecorrection/BatchStartChange.h"

#include <string>
#include <vector>

// The GMT dialog: it sets the zone of every checked start to a whole number
// of hours east of UTC. The start times stay as they are; what changes is
// the clock on which they are shown and edited.

// "Duvid change GMT", the unit "hours", the label "GMT :"; the value field
// takes digits only, negative hours come from the spin button.
BatchDialogTexts gmtDialogTexts(AppLanguage language);

// Stores `hours` × 3600 seconds as the GMT offset of each start, `hours`
// lying within the spin button's range.
std::vector<FailedStart> applyGmtOffset(ProjectFile& project, int hours,
                                        const StartsByFile& starts);

// OK: the checked I starts, then the checked V starts, get the field's hours.
// An empty field, a text that is not a whole number and a number out of the
// spin button's range are refused.
BatchOutcome acceptGmtOffset(ProjectFile& project, const StartCheckTree& tree,
                             const std::string& field, AppLanguage language);
