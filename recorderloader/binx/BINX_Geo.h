#pragma once

#include "recorderloader/binx/BINX_GeoSpec.h"

#include <cstdint>
#include <istream>
#include <ostream>

// One electrode position of a BINX record: x, y, z and depth (f64 each),
// then its BINX_GeoSpec.
class BINX_Geo {
public:
    BINX_Geo() = default;
    // Depth 0 and default coordinates.
    BINX_Geo(double x, double y, double z);
    BINX_Geo(double x, double y, double z, double depth, const BINX_GeoSpec& geoSpec);
    BINX_Geo(std::istream& in, std::int32_t recordVersion);

    double getX() const { return m_x; }
    double getY() const { return m_y; }
    double getZ() const { return m_z; }
    double getDepth() const { return m_depth; }
    const BINX_GeoSpec& getGeoSpec() const { return m_spec; }

    void setX(double x) { m_x = x; }
    void setY(double y) { m_y = y; }
    void setZ(double z) { m_z = z; }
    void setDepth(double depth) { m_depth = depth; }
    void setGeoSpec(const BINX_GeoSpec& geoSpec) { m_spec = geoSpec; }
    void setGeoType(GeoSpec::CoordType type) { m_spec.setGeoType(type); }

    void writeToFile(std::ostream& out) const;

private:
    double m_x = 0.0;
    double m_y = 0.0;
    double m_z = 0.0;
    double m_depth = 0.0;
    BINX_GeoSpec m_spec;
};
