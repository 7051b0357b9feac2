#pragma once

#include <map>

namespace tracktests {

constexpr double s_longitude = 5.0;
constexpr double s_altitude = 100.0;

// Latitudes of the points d metres north of (45, 5) along its meridian
// (negative d: south), from PROJ: echo "45 5 0 d" | geod +ellps=WGS84.
inline double latitudeNorthOf(double metres) {
    static const std::map<double, double> s_latitudes{
        {-15.0, 44.999865025103283}, {-10.0, 44.999910016735882},
        {-5.0, 44.999955008368111},  {0.0, 45.0},
        {5.0, 45.000044991631519},   {10.0, 45.000089983262690},
        {15.0, 45.000134974893506},  {20.0, 45.000179966523966},
        {25.0, 45.000224958154064},  {30.0, 45.000269949783821},
        {35.0, 45.000314941413194},  {40.0, 45.000359933042240},
        {60.0, 45.000539899554809}};
    return s_latitudes.at(metres);
}

} // namespace tracktests
