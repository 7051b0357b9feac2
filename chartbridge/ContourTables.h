#pragma once

#include "chartbridge/ChartTypes.h"
#include "chartbridge/Coords.h"

#include <vector>

namespace contour {

// The grid (sorted by y, then x) as a contour data set: one row per y, as
// many columns as the longest row. A shorter row repeats its last point to
// the end, except the last row, whose missing points stay null. A row whose
// length differs from the longest before it is reported on the warning stream.
chart::ContourData contourTables(const std::vector<spacial::Coords>& grid);

} // namespace contour
