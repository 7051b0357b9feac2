#pragma once

// Legal UTM coordinate ranges (metres) as GeographicLib enforces them:
// eastings 100 km to 900 km; northings -9000 km to 9500 km in the northern
// hemisphere and 1000 km to 19500 km in the southern one (northings may be
// continued across the equator). Without the MGRS limits every range is
// 100 km wider at both ends. NaN coordinates pass, as in GeographicLib.
bool isLegalUtm(bool north, double easting, double northing, bool mgrsLimits);
