#pragma once

#include "electrodegeometry/GeographicPoint.h"

// The origin of the global grid as its two pages show it.
struct LatLongFields {
    double latitude = 0.0;
    double longitude = 0.0;
};

struct UtmFields {
    double easting = 0.0;
    double northing = 0.0;
    bool north = true;
    int zone = 0;
};

// The point of the fields at altitude and depth 0; the GeographicLib error
// (a std::exception) for coordinates outside their valid ranges.
GeographicPoint pointOf(const LatLongFields& fields);
GeographicPoint pointOf(const UtmFields& fields);
LatLongFields latLongOf(const GeographicPoint& point);
UtmFields utmOf(const GeographicPoint& point);
