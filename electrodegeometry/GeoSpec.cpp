/*
 * Carries the settings that say how raw electrode coordinates are read; Electrode consults the
 * type first, and the hemisphere and zone only for UTM.
 */
#include "electrodegeometry/GeoSpec.h"

// Zone and electrode index stay 0 here, so UTM coordinates with a numbered zone need the longer
// constructor.
GeoSpec::GeoSpec(CoordType type, bool north) : m_geo_type(type), m_north_hemisphere(north) {}

GeoSpec::GeoSpec(bool unusedNode, unsigned elecIndex, CoordType type, bool north,
                 unsigned short zone)
    : m_unused_node(unusedNode), m_geo_type(type), m_north_hemisphere(north), m_utm_zone(zone),
      m_elec_index(elecIndex) {}

bool GeoSpec::get_unused_node() const {
    return m_unused_node;
}

GeoSpec::CoordType GeoSpec::get_geo_type() const {
    return m_geo_type;
}

bool GeoSpec::get_north_hemisphere() const {
    return m_north_hemisphere;
}

std::uint16_t GeoSpec::get_utm_zone() const {
    return m_utm_zone;
}

std::uint32_t GeoSpec::get_elec_index() const {
    return m_elec_index;
}

void GeoSpec::setGeoType(CoordType type) {
    m_geo_type = type;
}

void GeoSpec::setElecIndex(std::uint32_t index) {
    m_elec_index = index;
}
