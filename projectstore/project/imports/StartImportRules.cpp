/*
 * Turns a file's GPS reading, grid orientation and electrode readings into values ready to store.
 * A start's GPS point comes first, as it can then serve as the origin from which
 * candidateElectrode locates and turns each electrode. Failures while reading the GPS are absorbed
 * with a warning, whereas those from locating an electrode reach the caller.
 */
#include "projectstore/project/imports/StartImportRules.h"

#include "electrodegeometry/Electrode.h"
#include "journal/Journal.h"

#include <cmath>
#include <exception>
#include <ostream>

namespace {

constexpr double s_full_turn = 360.0;

GeographicPoint convertedGpsPoint(bool sexagesimal, const GpsReading& reading) {
    switch (reading.geoSpec.get_geo_type()) {
    case GeoSpec::CoordType::LatLong:
        if (sexagesimal)
            return GeographicPoint(sexagesimalToDecimalAngle(reading.x),
                                   sexagesimalToDecimalAngle(reading.y), reading.z, 0.0);
        return GeographicPoint(reading.x, reading.y, reading.z, 0.0);
    case GeoSpec::CoordType::Utm:
        return GeographicPoint(reading.geoSpec.get_north_hemisphere(),
                               reading.geoSpec.get_utm_zone(), reading.x, reading.y, reading.z,
                               0.0);
    default:
        return GeographicPoint();
    }
}

} // namespace

GeographicPoint startGpsPoint(bool gpsEnabled, bool sexagesimal,
                              const std::function<GpsReading()>& read) {
    // The reader is not called when GPS is off, so a file without usable GPS data causes no
    // warning here.
    if (!gpsEnabled)
        return GeographicPoint(0.0, 0.0, 0.0, 0.0);
    // The read happens inside the try, so an exception from the callback is handled like one from
    // the conversion; only types derived from std::exception are caught.
    try {
        return convertedGpsPoint(sexagesimal, read());
    } catch (const std::exception&) {
        Journal::warning() << "gps position is ambiguous" << std::endl;
        return GeographicPoint(GeographicPoint(0.0, 0.0, 0.0, 0.0), 0.0, 0.0, 0.0, 0.0);
    }
}

double foldedOrientation(double raw) {
    // Values within the limit, 360 and -360 included, stay as they are; 725 becomes 5 and -400
    // becomes -40.
    return std::abs(raw) > s_full_turn ? std::fmod(raw, s_full_turn) : raw;
}

Project_Electrode_t candidateElectrode(std::uint64_t deviceId, const ElectrodeReading& reading,
                                       const GeographicPoint& origin, double angle) {
    auto [location, atInfinity] =
        Electrode::computeLocationFromRaw(reading.geoSpec, reading.position, origin);
    // The rotation changes location in place, so it must precede the copying of latitude and
    // longitude below.
    location.rotate(origin, angle);
    Project_Electrode_t electrode;
    electrode.deviceID = deviceId;
    electrode.latitude = location.latitude();
    electrode.longitude = location.longitude();
    electrode.altitude = location.altitude();
    electrode.depth = location.depth();
    electrode.raw_num = reading.rawNumber;
    // The raw columns keep the recorded coordinates, untouched by the rotation.
    electrode.raw_x = reading.recorded[0];
    electrode.raw_y = reading.recorded[1];
    electrode.raw_z = reading.recorded[2];
    electrode.raw_depth = reading.recorded[3];
    electrode.infinity = atInfinity;
    return electrode;
}
