#pragma once

#include "recorderloader/binx/BINX_GeoSpec.h"

#include <cstdint>
#include <istream>
#include <ostream>

// The grid origin of a BINX record: x, y, z, the orientation in degrees (in
// the place of a position's depth), a BINX_GeoSpec, then the local X and Y
// offsets (f64 each).
class BINX_GridGeo {
public:
    BINX_GridGeo() = default;
    BINX_GridGeo(double x, double y, double z, double orientation, const BINX_GeoSpec& geoSpec,
                 double localX, double localY);
    BINX_GridGeo(std::istream& in, std::int32_t recordVersion);

    double getX() const { return m_x; }
    double getY() const { return m_y; }
    double getZ() const { return m_z; }
    double getOrientation() const { return m_orientation; }
    double getLocalX() const { return m_local_x; }
    double getLocalY() const { return m_local_y; }
    const BINX_GeoSpec& getGeoSpec() const { return m_spec; }

    void setGeoType(GeoSpec::CoordType type) { m_spec.setGeoType(type); }

    void writeToFile(std::ostream& out) const;

private:
    double m_x = 0.0;
    double m_y = 0.0;
    double m_z = 0.0;
    double m_orientation = 0.0;
    BINX_GeoSpec m_spec;
    double m_local_x = 0.0;
    double m_local_y = 0.0;
};
