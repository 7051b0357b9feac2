#pragma once

#include <utility>

// French Lambert-93 projection (EPSG:2154, RGF93 on the GRS80 ellipsoid):
// conformal conic with standard parallels 44 and 49 degrees, central
// meridian 3 degrees, origin latitude 46.5 degrees, false easting 700000 m
// and false northing 6600000 m at that origin.
namespace lambert93 {

// (x, y) of a latitude/longitude in degrees.
std::pair<double, double> forward(double latitude, double longitude);
// (latitude, longitude) in degrees of Lambert-93 coordinates.
std::pair<double, double> reverse(double x, double y);

} // namespace lambert93
