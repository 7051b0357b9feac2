/*
 * Converts the fields of the two pages to and from a GeographicPoint; both pointOf overloads pass
 * 0.0 for altitude and depth, so a round trip carries only the horizontal position.
 */
#include "viewer/map/core/globalgrid/OriginFields.h"

GeographicPoint pointOf(const LatLongFields& fields) {
    return GeographicPoint(fields.latitude, fields.longitude, 0.0, 0.0);
}

GeographicPoint pointOf(const UtmFields& fields) {
    return GeographicPoint(fields.north, fields.zone, fields.easting, fields.northing, 0.0, 0.0);
}

LatLongFields latLongOf(const GeographicPoint& point) {
    return {point.latitude(), point.longitude()};
}

UtmFields utmOf(const GeographicPoint& point) {
    return {point.easting(), point.northing(), point.northHemisphere(), point.zone()};
}
