/*
 * Keeps one position on the WGS84 ellipsoid in a GeographicLib coordinate object, with altitude
 * and depth beside it, and converts it between latitude/longitude, UTM, Lambert-93, text and local
 * offsets. Constructors delegate to the update overloads, each of which resets the coordinate
 * object and then refreshes the separately stored longitude. Distances combine a geodesic with the
 * difference in altitude minus depth. The nearness tests run cheap bounds before that costly
 * geodesic, and equality and ordering build on the same distance.
 */
#include "electrodegeometry/GeographicPoint.h"

#include "electrodegeometry/Lambert93.h"
#include "platform/exceptions/MessageException.h"
#include "electrodegeometry/UtmLimits.h"
#include "journal/Journal.h"

#include <GeographicLib/Geocentric.hpp>
#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/LocalCartesian.hpp>
#include <GeographicLib/Math.hpp>
#include <algorithm>
#include <boost/property_tree/ptree.hpp>
#include <cmath>
#include <iomanip>
#include <limits>
#include <numbers>
#include <sstream>
#include <stdexcept>

// Lambert-93 parameters in degrees and metres: central meridian, the two standard parallels, the
// latitude of origin and the false easting and northing. Latitude 46.5, longitude 3 therefore maps
// to x 700000, y 6600000.
const double GeographicPoint::s_lambert93_orig_long = 3.0;
const double GeographicPoint::s_lambert93_orig_lat1 = 44.0;
const double GeographicPoint::s_lambert93_orig_lat2 = 49.0;
const double GeographicPoint::s_lambert93_orig_lat0 = 46.5;
const double GeographicPoint::s_lambert93_orig_x = 700000.0;
const double GeographicPoint::s_lambert93_orig_y = 6600000.0;

namespace {

// About 2.2e-16 metres, so equality means practically identical positions, not merely close ones.
constexpr double s_equality_distance = std::numeric_limits<double>::epsilon();

const GeographicLib::Geodesic& wgs84() {
    return GeographicLib::Geodesic::WGS84();
}

// Metres per degree of the polar radius; no geodesic between two points is
// shorter than this times their latitude difference (up to 0.4 %).
double metresPerDegree() {
    // Computed once, on the first call; the result is about 110946 metres.
    static const double s_factor =
        std::numbers::pi / 180.0 * wgs84().EquatorialRadius() * (1.0 - wgs84().Flattening());
    return s_factor;
}

// A longitude folded once into [-180, 180).
double foldLongitude(double longitude) {
    // 180 becomes -180, so both spellings of the antimeridian give one value, and 190 becomes
    // -170. Only one turn is removed: 540 gives 180.
    if (longitude >= 180.0) {
        return longitude - 360.0;
    }
    if (longitude < -180.0) {
        return longitude + 360.0;
    }
    return longitude;
}

// False when the points are certainly more than twice the tolerance apart.
// The longitude difference is taken across the antimeridian and scaled by
// the radius of the parallel nearer the pole: the geodesic is at least 2/pi
// times that arc, so no pair closer than the tolerance is rejected.
bool withinHorizontalBounds(double lat1, double lon1, double lat2, double lon2, double tolerance) {
    const double limit = 2.0 * tolerance;
    // With a tolerance of 1 m the limit is 2 m, so a latitude difference of 0.0001 degrees, about
    // 11 m, is rejected here without a geodesic.
    if (std::abs(lat1 - lat2) * metresPerDegree() > limit) {
        return false;
    }
    // The clamp keeps the scale from going negative for a latitude beyond 90 degrees; at scale 0
    // the longitude test rejects nothing. At latitude 60 the scale is 0.5.
    const double parallelScale =
        std::max(0.0, GeographicLib::Math::cosd(std::max(std::abs(lat1), std::abs(lat2))));
    // Longitudes 179.9 and -179.9 differ by 0.2 here, not by 359.8.
    const double longitudeDifference = std::abs(GeographicLib::Math::AngDiff(lon1, lon2));
    // The negated comparison lets a NaN difference pass, which leaves the decision to the full
    // distance calculation.
    return !(longitudeDifference * metresPerDegree() * parallelScale > limit);
}

std::string argumentList(double lat1, double lon1, double lat2, double lon2) {
    std::ostringstream text;
    text << lat1 << ", " << lon1 << ", " << lat2 << ", " << lon2;
    return text.str();
}

// Fixed notation with eight decimals shows more than the stream default of six significant digits
// used by argumentList, where 48.1234567 prints as 48.1235.
std::string fixedArgumentList(double lat1, double lon1, double lat2, double lon2) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(8) << lat1 << ", " << lon1 << ", " << lat2 << ", "
         << lon2;
    return text.str();
}

// Wraps the geodesic call so that each failure is journalled with its arguments before it is
// passed on: a standard exception becomes a MessageException with the same text, anything else a
// std::runtime_error.
double geodesicDistance(double lat1, double lon1, double lat2, double lon2) {
    const char* const prefix =
        "GeographicPoint::distance2d GeographicLib::Geodesic::WGS84().Inverse( ";
    try {
        double s12 = 0.0;
        double azi1 = 0.0;
        double azi2 = 0.0;
        double m12 = 0.0;
        double bigM12 = 0.0;
        double bigM21 = 0.0;
        double area = 0.0;
        // The mask requests the distance alone; the remaining output variables exist because the
        // signature demands them.
        wgs84().GenInverse(lat1, lon1, lat2, lon2, GeographicLib::Geodesic::DISTANCE, s12, azi1,
                           azi2, m12, bigM12, bigM21, area);
        return s12;
    } catch (const std::exception& error) {
        Journal::error() << prefix << argumentList(lat1, lon1, lat2, lon2) << ") : " << error.what()
                         << std::endl;
        throw MessageException(error.what());
    } catch (...) {
        Journal::error() << prefix << fixedArgumentList(lat1, lon1, lat2, lon2) << ")" << std::endl;
        throw std::runtime_error("Error in GeographicLib::Geodesic::WGS84().Inverse");
    }
}

// In this frame x points east, y north and z up, with the origin at the centre's altitude. The
// centre's depth is not part of it, so callers handle depth themselves.
GeographicLib::LocalCartesian localFrameAt(const GeographicPoint& centre) {
    return GeographicLib::LocalCartesian(centre.latitude(), centre.longitude(), centre.altitude(),
                                         GeographicLib::Geocentric::WGS84());
}

// Brings an azimuth into [-180, 180]: 270 becomes -90, -200 becomes 160, and 540 becomes 180
// through the remainder alone.
double reduceAzimuth(double azimuth) {
    if (std::abs(azimuth) <= 180.0) {
        return azimuth;
    }
    azimuth = std::fmod(azimuth, 360.0);
    if (azimuth > 180.0) {
        return azimuth - 360.0;
    }
    if (azimuth < -180.0) {
        return azimuth + 360.0;
    }
    return azimuth;
}

// Fixed notation avoids exponents for tiny values and keeps far more digits than the stream
// default.
std::string fixedCoordinate(double value) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(12) << value;
    return text.str();
}

} // namespace

GeographicPoint::GeographicPoint() {
    resetFromLatLong(0.0, 0.0);
}

GeographicPoint::GeographicPoint(double latitude, double longitude, double altitude, double depth) {
    update(latitude, longitude, altitude, depth);
}

GeographicPoint::GeographicPoint(bool north, int zone, double easting, double northing,
                                 double altitude, double depth) {
    update(north, zone, easting, northing, altitude, depth);
}

// If x and y are legal UTM values in the reference's hemisphere, they are absolute coordinates in
// its zone, with z as altitude and depth as given. Otherwise they are metre offsets from the
// reference, z is relative to its altitude, and its depth is added.
GeographicPoint::GeographicPoint(const GeographicPoint& reference, double x, double y, double z,
                                 double depth) {
    if (isLegalUtm(reference.northHemisphere(), x, y, true)) {
        update(reference.northHemisphere(), reference.zone(), x, y, z, depth);
    } else {
        update(reference, x, y, z, depth);
    }
}

GeographicPoint::GeographicPoint(const std::string& text, double altitude, double depth) {
    update(text, altitude, depth);
}

// The pair holds latitude first, then longitude; altitude and depth become 0.
GeographicPoint::GeographicPoint(std::pair<double, double> latitudeLongitude)
    : GeographicPoint(latitudeLongitude.first, latitudeLongitude.second, 0.0, 0.0) {}

void GeographicPoint::update(double latitude, double longitude, double altitude, double depth) {
    // Done first because GeographicLib throws on an illegal latitude; altitude and depth then keep
    // their old values.
    resetFromLatLong(latitude, longitude);
    m_altitude = altitude;
    m_depth = depth;
}

void GeographicPoint::update(bool north, int zone, double easting, double northing, double altitude,
                             double depth) {
    m_coords.Reset(zone, north, easting, northing);
    // longitude() reads this copy while latitude() reads m_coords, so it must be refreshed after
    // each reset or the two would describe different places.
    m_longitude = m_coords.Longitude();
    m_altitude = altitude;
    m_depth = depth;
}

void GeographicPoint::update(const GeographicPoint& reference, double x, double y, double z,
                             double depth) {
    double latitude = 0.0;
    double longitude = 0.0;
    double height = 0.0;
    localFrameAt(reference).Reverse(x, y, z, latitude, longitude, height);
    // Everything needed from the reference is read before this point changes, so a point can serve
    // as its own reference.
    const double referenceDepth = reference.depth();
    resetFromLatLong(latitude, longitude);
    m_altitude = height;
    // Depths add up: 0.5 below a reference of depth 2 is stored as 2.5.
    m_depth = depth + referenceDepth;
}

void GeographicPoint::update(const std::string& text, double altitude, double depth) {
    // The flags make a grid reference stand for the centre of its square and make an unmarked pair
    // of angles read as latitude, then longitude. GeographicLib throws on text it cannot parse.
    m_coords.Reset(text, true, false);
    m_longitude = m_coords.Longitude();
    m_altitude = altitude;
    m_depth = depth;
}

// Folds before the reset so that the coordinate object and the stored longitude start from the
// same value.
void GeographicPoint::resetFromLatLong(double latitude, double longitude) {
    const double folded = foldLongitude(longitude);
    m_coords.Reset(latitude, folded);
    m_longitude = folded;
}

GeographicPoint GeographicPoint::fromLambert93(double x, double y, double altitude, double depth) {
    const auto [latitude, longitude] = lambert93::reverse(x, y);
    return GeographicPoint(latitude, longitude, altitude, depth);
}

GeographicPoint GeographicPoint::fromSexagesimal(double latitude, double longitude, double altitude,
                                                 double depth) {
    return GeographicPoint(sexagesimalToDecimalAngle(latitude),
                           sexagesimalToDecimalAngle(longitude), altitude, depth);
}

double GeographicPoint::latitude() const {
    return m_coords.Latitude();
}

double GeographicPoint::longitude() const {
    return m_longitude;
}

double GeographicPoint::easting() const {
    return m_coords.Easting();
}

double GeographicPoint::northing() const {
    return m_coords.Northing();
}

int GeographicPoint::zone() const {
    return m_coords.Zone();
}

bool GeographicPoint::northHemisphere() const {
    return m_coords.Northp();
}

double GeographicPoint::altitude() const {
    return m_altitude;
}

double GeographicPoint::depth() const {
    return m_depth;
}

// Projected afresh on each call. lambert93X and lambert93Y each run the whole projection, so use
// this method when both values are needed.
std::pair<double, double> GeographicPoint::lambert93() const {
    return lambert93::forward(latitude(), longitude());
}

double GeographicPoint::lambert93X() const {
    return lambert93().first;
}

double GeographicPoint::lambert93Y() const {
    return lambert93().second;
}

std::string GeographicPoint::getUTMUPSRepresentation() const {
    // Precision 0 means whole metres, and the second argument abbreviates the hemisphere.
    return m_coords.UTMUPSRepresentation(0, true);
}

std::string GeographicPoint::getMGRSRepresentation() const {
    return m_coords.MGRSRepresentation(0);
}

// Compares effective heights, so altitude 100 with depth 5 equals altitude 95 with depth 0 at the
// same place. A point with a NaN latitude equals nothing, itself included, as its distance is
// infinite.
bool GeographicPoint::operator==(const GeographicPoint& other) const {
    return distance(other) <= s_equality_distance;
}

// Equal points are settled first so that tiny differences in easting cannot order them. After that
// easting decides, then northing; the zone is not compared.
bool GeographicPoint::operator<(const GeographicPoint& other) const {
    if (*this == other) {
        return false;
    }
    if (easting() != other.easting()) {
        return easting() < other.easting();
    }
    return northing() < other.northing();
}

double GeographicPoint::distance2d(const GeographicPoint& other) const {
    return distance2d(latitude(), longitude(), other.latitude(), other.longitude());
}

double GeographicPoint::distance2d(double lat1, double lon1, double lat2, double lon2) {
    // A NaN latitude marks a position that cannot be measured. Infinity makes nearness and
    // equality tests fail without calling GeographicLib.
    if (std::isnan(lat1) || std::isnan(lat2)) {
        return std::numeric_limits<double>::infinity();
    }
    return geodesicDistance(lat1, lon1, lat2, lon2);
}

double GeographicPoint::distance(const GeographicPoint& other) const {
    return distance(latitude(), longitude(), altitude(), depth(), other.latitude(),
                    other.longitude(), other.altitude(), other.depth());
}

// Height here is altitude minus depth. With 3 m between the points horizontally, altitude 100 and
// depth 6 against altitude 98 and depth 0 gives heights 94 and 98, hence a distance of 5 m.
double GeographicPoint::distance(double lat1, double lon1, double altitude1, double depth1,
                                 double lat2, double lon2, double altitude2, double depth2) {
    return std::hypot(distance2d(lat1, lon1, lat2, lon2),
                      (altitude1 - depth1) - (altitude2 - depth2));
}

bool GeographicPoint::isNear2D(const GeographicPoint& other, double tolerance) const {
    double ignored = 0.0;
    return isNear2D(other, tolerance, ignored);
}

bool GeographicPoint::isNear2D(const GeographicPoint& other, double tolerance,
                               double& distance) const {
    return isNear2D(latitude(), longitude(), other.latitude(), other.longitude(), tolerance,
                    distance);
}

bool GeographicPoint::isNear2D(double lat1, double lon1, double lat2, double lon2,
                               double tolerance) {
    double ignored = 0.0;
    return isNear2D(lat1, lon1, lat2, lon2, tolerance, ignored);
}

bool GeographicPoint::isNear2D(double lat1, double lon1, double lat2, double lon2, double tolerance,
                               double& distance) {
    // On this early exit the distance argument keeps the caller's value, so it may be read only
    // after a true result.
    if (!withinHorizontalBounds(lat1, lon1, lat2, lon2, tolerance)) {
        return false;
    }
    distance = distance2d(lat1, lon1, lat2, lon2);
    // Strictly less, so a tolerance of 0 rejects even identical points.
    return distance < tolerance;
}

bool GeographicPoint::isNear(const GeographicPoint& other, double tolerance) const {
    double ignored = 0.0;
    return isNear(other, tolerance, ignored);
}

bool GeographicPoint::isNear(const GeographicPoint& other, double tolerance,
                             double& distance) const {
    return isNear(latitude(), longitude(), altitude(), depth(), other.latitude(), other.longitude(),
                  other.altitude(), other.depth(), tolerance, distance);
}

bool GeographicPoint::isNear(double lat1, double lon1, double altitude1, double depth1, double lat2,
                             double lon2, double altitude2, double depth2, double tolerance) {
    double ignored = 0.0;
    return isNear(lat1, lon1, altitude1, depth1, lat2, lon2, altitude2, depth2, tolerance, ignored);
}

bool GeographicPoint::isNear(double lat1, double lon1, double altitude1, double depth1, double lat2,
                             double lon2, double altitude2, double depth2, double tolerance,
                             double& distance) {
    if (!withinHorizontalBounds(lat1, lon1, lat2, lon2, tolerance)) {
        return false;
    }
    // The full distance is never smaller than the height difference, so this skips the geodesic
    // without losing a near pair. With tolerance 1, heights 10 and 7 differ by 3, more than 2, and
    // are rejected.
    if (std::abs((altitude1 - depth1) - (altitude2 - depth2)) > 2.0 * tolerance) {
        return false;
    }
    // The class name is required because the output parameter hides the member function of the
    // same name.
    distance =
        GeographicPoint::distance(lat1, lon1, altitude1, depth1, lat2, lon2, altitude2, depth2);
    return distance < tolerance;
}

// For callers that do not know the hemisphere: the pair must be legal in both.
bool GeographicPoint::isValidUTM(double easting, double northing) {
    return isValidUTM(true, easting, northing) && isValidUTM(false, easting, northing);
}

bool GeographicPoint::isValidUTM(bool north, double easting, double northing) {
    return isLegalUtm(north, easting, northing, false);
}

// Gives this point's east, north and up offsets in the other's local frame, plus the depth
// difference. This is the reverse of the update overload that takes a reference. A NaN latitude on
// either side gives four NaN values.
std::array<double, 4> GeographicPoint::getOffset(const GeographicPoint& other) const {
    if (std::isnan(latitude()) || std::isnan(other.latitude())) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        return {nan, nan, nan, nan};
    }
    double east = 0.0;
    double north = 0.0;
    double up = 0.0;
    localFrameAt(other).Forward(latitude(), longitude(), altitude(), east, north, up);
    return {east, north, up, depth() - other.depth()};
}

// Moves the point around the centre at constant geodesic distance. Azimuths run clockwise from
// north, so a positive angle turns clockwise. Altitude and depth stay as they are, and a point
// with a NaN latitude is left alone.
void GeographicPoint::rotate(const GeographicPoint& centre, double angle) {
    if (std::isnan(latitude())) {
        return;
    }
    double s12 = 0.0;
    double azi1 = 0.0;
    double azi2 = 0.0;
    double m12 = 0.0;
    double bigM12 = 0.0;
    double bigM21 = 0.0;
    double area = 0.0;
    wgs84().GenInverse(centre.latitude(), centre.longitude(), latitude(), longitude(),
                       GeographicLib::Geodesic::DISTANCE | GeographicLib::Geodesic::AZIMUTH, s12,
                       azi1, azi2, m12, bigM12, bigM21, area);
    // Whole turns go first, so 725 becomes 5. The azimuth sum then stays within 540 degrees either
    // way, and reduceAzimuth folds it, for example 170 + 20 = 190 to -170.
    if (std::abs(angle) > 360.0) {
        angle = std::fmod(angle, 360.0);
    }
    const double azimuth = reduceAzimuth(azi1 + angle);
    double newLatitude = 0.0;
    double newLongitude = 0.0;
    // The false flag makes s12 a distance in metres, not an arc length. Passing s12 again as an
    // output does no harm, since the mask asks for latitude and longitude only.
    wgs84().GenDirect(centre.latitude(), centre.longitude(), azimuth, false, s12,
                      GeographicLib::Geodesic::LATITUDE | GeographicLib::Geodesic::LONGITUDE,
                      newLatitude, newLongitude, azi2, s12, m12, bigM12, bigM21, area);
    resetFromLatLong(newLatitude, newLongitude);
}

void GeographicPoint::getPlacemark(boost::property_tree::ptree& tree, const std::string& name,
                                   const std::string& styleUrl, bool visible) const {
    // Appends a new child, so repeated calls on one tree collect several placemarks.
    boost::property_tree::ptree& placemark =
        tree.add_child("Placemark", boost::property_tree::ptree());
    placemark.add("name", name);
    placemark.add("visibility", visible ? 1 : 0);
    placemark.add("styleUrl", styleUrl);
    // KML expects longitude before latitude, the opposite of the order used elsewhere in this
    // class. The third value is the height after subtracting depth.
    placemark.add("Point.coordinates", fixedCoordinate(longitude()) + "," +
                                           fixedCoordinate(latitude()) + "," +
                                           fixedCoordinate(altitude() - depth()));
}

// Reads degrees and minutes packed as DDDMM.mmm. For 4830, hundreds is 48.3, degrees is 48, and
// the remaining 0.3 times 100/60 gives 0.5, so the result is 48.5. Working on the absolute value
// makes floor cut towards zero for negative angles too: -230 gives -2.5.
double sexagesimalToDecimalAngle(double value) {
    const double hundreds = std::abs(value) / 100.0;
    const double degrees = std::floor(hundreds);
    const double sign = value > 0.0 ? 1.0 : -1.0;
    return ((hundreds - degrees) * 1.6666666666666667 + degrees) * sign;
}
