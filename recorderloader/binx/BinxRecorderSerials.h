#pragma once

#include "recorderloader/binx/BinxRecord.h"

#include <string>
#include <vector>

// Completes a record whose recorder serial numbers are missing from the
// recorder file name it points to. For the V side, when the V name index is
// set and the V serial and user serial numbers are both 0, they are taken
// from the name; for the I side the same, and the I start date becomes the
// start time the name carries. The names are parsed, never opened. A bad
// index or a name that does not decode is written to the error stream
// ("BINX_Data::BINX_Data : get serial v " or "... i " and the reason) and
// leaves that side as it was.
void takeSerialsFromRecorderNames(BinxRecord& record, const std::vector<std::string>& names);
