/*
 * Turns the program's electrode and origin positions into the geometry types of a BINX record,
 * tagging each position with its coordinate type.
 */
#include "setupdialogs/binxexport/ExportGeometry.h"

#include <array>

namespace om_utils {

namespace {

constexpr short s_metric_type = 1;
constexpr short s_utm_type = 2;
constexpr short s_lat_long_type = 4;

BINX_Geo binxGeoOf(const Electrode& electrode) {
    const auto& [x, y, z, depth] = electrode.getRawPosition();
    BINX_Geo geo(x, y, z);
    geo.setDepth(depth);
    // The type is chosen for each electrode from its own x and y, so the four electrodes of one
    // quadrupole may carry different types.
    BINX_GeoSpec geoSpec(GeographicPoint::isValidUTM(x, y) ? s_utm_type : s_metric_type);
    geoSpec.setElecIndex(electrode.getNum());
    geo.setGeoSpec(geoSpec);
    return geo;
}

} // namespace

BINX_Quadrupole binxQuadrupoleOf(const Quadrupole& quadrupole) {
    BINX_Quadrupole positions;
    for (const ElectrodeName name :
         {ElectrodeName::M, ElectrodeName::N, ElectrodeName::A, ElectrodeName::B})
        positions.setElectrode(name, binxGeoOf(*quadrupole.get(name)));
    // The electrodes are set by name, so the order of the loop does not matter, but all four must
    // exist because each is dereferenced.
    return positions;
}

BINX_GridGeo binxGridOf(const GeographicPoint& origin, double orientation,
                        const BareDeviceStatus* vStart) {
    return BINX_GridGeo(origin.latitude(), origin.longitude(), origin.altitude(), orientation,
                        BINX_GeoSpec(s_lat_long_type, origin.northHemisphere()),
                        vStart ? vStart->getLocalX() : 0.0, vStart ? vStart->getLocalY() : 0.0);
}

} // namespace om_utils
