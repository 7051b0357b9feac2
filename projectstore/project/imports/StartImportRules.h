#pragma once

#include "electrodegeometry/GeoSpec.h"
#include "electrodegeometry/GeographicPoint.h"
#include "projectstore/storage/ElectrodeRecord.h"

#include <array>
#include <cstdint>
#include <functional>

// The rules by which the imports of recordings and of result files turn
// what a file gives about a start and its electrodes into stored values.

// What a file gives about the GPS position of a start.
struct GpsReading {
    GeoSpec geoSpec;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// The GPS point of a new start: latitude and longitude (read as
// sexagesimal degrees when `sexagesimal`), or UTM, as the reading's
// coordinate type says; the default point for any other type, and
// latitude, longitude, altitude and depth 0 when GPS is not enabled. When
// reading or converting throws, the warning "gps position is ambiguous" is
// logged and the point is the origin-relative one at offsets 0.
GeographicPoint startGpsPoint(bool gpsEnabled, bool sexagesimal,
                              const std::function<GpsReading()>& read);

// The recorded grid orientation as stored: a value beyond ±360 degrees is
// brought back by its floating remainder by 360, keeping its sign.
double foldedOrientation(double raw);

// What a file gives about one electrode of a channel, the import's offsets
// already added to x, y and z.
struct ElectrodeReading {
    GeoSpec geoSpec;
    // x, y, z and depth from which the location is computed.
    std::array<double, 4> position{};
    // x, y, z and depth as the file records them.
    std::array<double, 4> recorded{};
    unsigned rawNumber = 0;
};

// The electrode row that a reading stands for, located from `origin` and
// turned about it by `angle` degrees; its id is left to the table.
Project_Electrode_t candidateElectrode(std::uint64_t deviceId, const ElectrodeReading& reading,
                                       const GeographicPoint& origin, double angle);
