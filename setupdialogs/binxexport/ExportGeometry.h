#pragma once

#include "electrodegeometry/GeographicPoint.h"
#include "electrodegeometry/Quadrupole.h"
#include "recorderloader/binx/BINX_GridGeo.h"
#include "recorderloader/binx/BINX_Quadrupole.h"
#include "signalcore/model/BareDeviceStatus.h"

namespace om_utils {

// The raw positions of the quadrupole's four electrodes, each with its number
// and coordinate type 2 (UTM) when its x and y are a valid UTM position, 1
// (metres) otherwise.
BINX_Quadrupole binxQuadrupoleOf(const Quadrupole& quadrupole);

// The grid of a record: the origin's latitude, longitude and altitude with
// coordinate type 4 and its hemisphere, the orientation, and the local X and
// Y of the V start (0 and 0 without one).
BINX_GridGeo binxGridOf(const GeographicPoint& origin, double orientation,
                        const BareDeviceStatus* vStart);

} // namespace om_utils
