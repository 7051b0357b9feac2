#pragma once

#include "electrodegeometry/ElectrodeDisposition.h"
#include "setupdialogs/enumerations/Disposition.h"

namespace om_utils {

// The Disposition code of an electrode array; 10 for the arrays that have
// none of their own (Unknown, Mixed, Hole Surf and any value above 20).
Disposition convertToDispData(ElectrodeDisposition disposition);

} // namespace om_utils
