#pragma once

#include "recorderloader/binx/BINX_Data.h"
#include "setupdialogs/binxexport/BinxDataExport.h"

#include <memory>

namespace om_utils {

// A new BINX record of the export's result, stepping the export's progress
// between groups of fields. Without a result, only the export's own fields
// (channel count, names, project index, M error unit, associated ids and
// chargeability sets) are filled. A result needs a V channel with its start
// and device, at least one stack, and a quadrupole with its four electrodes.
// A geometric factor that cannot be computed is logged as a warning and
// exported as 0; other failures pass to the caller.
std::unique_ptr<BINX_Data> toBinxData(const BinxDataExport& exported);

} // namespace om_utils
