#pragma once

#include "platform/chronokit/HighPrecisionTime.h"

class SplitRowModel;

// A split clicked on the chart: the time enters the split rows kept (an
// existing row of that start is kept from then on), and the rows are laid
// out again in time order, each ending where the next begins and the last
// at the rows' upper bound. The document's list hears of the final rows.
void addSplitAt(SplitRowModel& rows, const HighPrecisionTime& time);
