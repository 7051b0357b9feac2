/*
 * Tests an easting and a northing against fixed bounds, with the northing bounds picked by
 * hemisphere and both ranges widened by one tile when the MGRS limits are off.
 */
#include "electrodegeometry/UtmLimits.h"

namespace {

constexpr double s_mgrs_tile = 100000.0;
constexpr double s_min_easting = 100000.0;
constexpr double s_max_easting = 900000.0;
constexpr double s_min_northing_north = -9000000.0;
constexpr double s_max_northing_north = 9500000.0;
constexpr double s_min_northing_south = 1000000.0;
constexpr double s_max_northing_south = 19500000.0;

} // namespace

bool isLegalUtm(bool north, double easting, double northing, bool mgrsLimits) {
    // An easting of 50000 fails with the MGRS limits but passes without them, as the lower bound
    // drops to 0.
    const double slop = mgrsLimits ? 0.0 : s_mgrs_tile;
    const double minNorthing = north ? s_min_northing_north : s_min_northing_south;
    const double maxNorthing = north ? s_max_northing_north : s_max_northing_south;
    // The bounds themselves are legal. Testing for outside lets NaN through, since its comparisons
    // are false.
    const bool eastingOutside = easting < s_min_easting - slop || easting > s_max_easting + slop;
    const bool northingOutside = northing < minNorthing - slop || northing > maxNorthing + slop;
    return !eastingOutside && !northingOutside;
}
