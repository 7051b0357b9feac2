#pragma once

#include <GeographicLib/GeoCoords.hpp>
#include <array>
#include <boost/property_tree/ptree_fwd.hpp>
#include <string>
#include <utility>

// A position on the WGS84 ellipsoid, held both as latitude/longitude and as
// UTM/UPS zone, hemisphere, easting and northing, with an altitude (metres,
// positive up) and a depth below it (metres, positive down). Every distance,
// nearness test and KML coordinate uses altitude - depth as the vertical
// position. All geodesy is done by GeographicLib; its GeographicErr passes
// through the constructors, update, the factories and rotate.
class GeographicPoint {
public:
    // Lambert-93 (EPSG:2154): conic with standard parallels 44 and 49 degrees,
    // central meridian 3 degrees, origin latitude 46.5 degrees and false
    // easting/northing 700000/6600000 m.
    static const double s_lambert93_orig_long;
    static const double s_lambert93_orig_lat1;
    static const double s_lambert93_orig_lat2;
    static const double s_lambert93_orig_lat0;
    static const double s_lambert93_orig_x;
    static const double s_lambert93_orig_y;

    // Latitude 0, longitude 0, altitude 0, depth 0 (UTM zone 31 north).
    GeographicPoint();
    // From latitude/longitude, in the standard UTM/UPS zone.
    GeographicPoint(double latitude, double longitude, double altitude, double depth);
    // From UTM/UPS coordinates in the given zone (0 for UPS), which is kept
    // even when it is not the standard zone of the point.
    GeographicPoint(bool north, int zone, double easting, double northing, double altitude,
                    double depth);
    // When (x, y) is a legal UTM pair in the reference's hemisphere (MGRS
    // limits), the point at that easting/northing in the reference's zone
    // with altitude z; otherwise the point x metres east, y north and z up of
    // the reference, its depth added to the reference's depth.
    GeographicPoint(const GeographicPoint& reference, double x, double y, double z, double depth);
    // From a text: latitude/longitude (decimal or degrees-minutes-seconds),
    // UTM/UPS ("31n 448251 5411932") or MGRS (centre of the square).
    GeographicPoint(const std::string& text, double altitude, double depth);
    // Latitude p.first, longitude p.second, at altitude 0 and depth 0.
    explicit GeographicPoint(std::pair<double, double> latitudeLongitude);

    void update(double latitude, double longitude, double altitude, double depth);
    void update(bool north, int zone, double easting, double northing, double altitude,
                double depth);
    // Always reads (x, y, z) as east/north/up offsets from the reference.
    void update(const GeographicPoint& reference, double x, double y, double z, double depth);
    void update(const std::string& text, double altitude, double depth);

    static GeographicPoint fromLambert93(double x, double y, double altitude, double depth);
    // Both angles as degrees * 100 + minutes (4851.0 is 48 degrees 51 minutes).
    static GeographicPoint fromSexagesimal(double latitude, double longitude, double altitude,
                                           double depth);

    double latitude() const;
    double longitude() const;
    double easting() const;
    double northing() const;
    int zone() const;
    bool northHemisphere() const;
    double altitude() const;
    double depth() const;

    std::pair<double, double> lambert93() const;
    double lambert93X() const;
    double lambert93Y() const;

    std::string getUTMUPSRepresentation() const;
    std::string getMGRSRepresentation() const;

    // Equal when the 3-D distance is at most the double epsilon (in metres);
    // otherwise ordered by easting, then northing.
    bool operator==(const GeographicPoint& other) const;
    bool operator<(const GeographicPoint& other) const;

    // Geodesic distance in metres; +infinity when a latitude is NaN.
    double distance2d(const GeographicPoint& other) const;
    static double distance2d(double lat1, double lon1, double lat2, double lon2);
    // hypot of the geodesic distance and the difference of altitude - depth.
    double distance(const GeographicPoint& other) const;
    static double distance(double lat1, double lon1, double altitude1, double depth1, double lat2,
                           double lon2, double altitude2, double depth2);

    // True when the distance is strictly below the tolerance. Points that are
    // plainly farther apart are rejected without a geodesic computation, and
    // then the distance out-parameter is left unchanged.
    bool isNear2D(const GeographicPoint& other, double tolerance) const;
    bool isNear2D(const GeographicPoint& other, double tolerance, double& distance) const;
    static bool isNear2D(double lat1, double lon1, double lat2, double lon2, double tolerance);
    static bool isNear2D(double lat1, double lon1, double lat2, double lon2, double tolerance,
                         double& distance);
    bool isNear(const GeographicPoint& other, double tolerance) const;
    bool isNear(const GeographicPoint& other, double tolerance, double& distance) const;
    static bool isNear(double lat1, double lon1, double altitude1, double depth1, double lat2,
                       double lon2, double altitude2, double depth2, double tolerance);
    static bool isNear(double lat1, double lon1, double altitude1, double depth1, double lat2,
                       double lon2, double altitude2, double depth2, double tolerance,
                       double& distance);

    // Legal UTM position in both hemispheres / in the given hemisphere.
    static bool isValidUTM(double easting, double northing);
    static bool isValidUTM(bool north, double easting, double northing);

    // {east, north, up, depth difference} of this point in the local frame
    // centred at `other`; four NaNs when a latitude is NaN.
    std::array<double, 4> getOffset(const GeographicPoint& other) const;

    // Turns this point around `centre` by `angle` degrees, clockwise seen
    // from above, keeping its geodesic distance to the centre.
    void rotate(const GeographicPoint& centre, double angle);

    // Appends a KML "Placemark" of this point to `tree`.
    void getPlacemark(boost::property_tree::ptree& tree, const std::string& name,
                      const std::string& styleUrl, bool visible) const;

private:
    void resetFromLatLong(double latitude, double longitude);

    GeographicLib::GeoCoords m_coords;
    double m_longitude = 0.0;
    double m_altitude = 0.0;
    double m_depth = 0.0;
};

// Degrees * 100 + minutes to decimal degrees (4830.0 gives 48.5); the sign of
// the result is negative for zero and negative values.
double sexagesimalToDecimalAngle(double value);
