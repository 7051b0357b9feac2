#pragma once

#include <cstdint>

// How a recorder's raw electrode coordinates are to be read.
class GeoSpec {
public:
    // The values are stored by recorders and in files.
    enum class CoordType : std::uint8_t {
        Undefined = 0, // read as Metric
        Metric = 1,    // x, y, z metres from the origin (or UTM in its zone)
        Utm = 2,       // easting, northing, altitude in this zone and hemisphere
        Remote = 3,    // as Metric, and the electrode is at infinity
        LatLong = 4,   // latitude, longitude in decimal degrees, altitude
    };

    GeoSpec(CoordType type, bool north);
    GeoSpec(bool unusedNode, unsigned elecIndex, CoordType type, bool north, unsigned short zone);

    bool get_unused_node() const;
    CoordType get_geo_type() const;
    bool get_north_hemisphere() const;
    std::uint16_t get_utm_zone() const;
    std::uint32_t get_elec_index() const;

    void setGeoType(CoordType type);
    void setElecIndex(std::uint32_t index);

private:
    bool m_unused_node = false;
    CoordType m_geo_type = CoordType::Undefined;
    bool m_north_hemisphere = true;
    std::uint16_t m_utm_zone = 0;
    std::uint32_t m_elec_index = 0;
};
