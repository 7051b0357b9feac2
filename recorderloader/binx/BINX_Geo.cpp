/*
 * Holds a position, a depth and a BINX_GeoSpec, and moves them between memory and a record's
 * stream in one fixed order.
 */
#include "recorderloader/binx/BINX_Geo.h"

#include "recorderloader/StreamReading.h"
#include "recorderloader/binx/BinxOutput.h"

BINX_Geo::BINX_Geo(double x, double y, double z) : m_x(x), m_y(y), m_z(z) {}

BINX_Geo::BINX_Geo(double x, double y, double z, double depth, const BINX_GeoSpec& geoSpec)
    : m_x(x), m_y(y), m_z(z), m_depth(depth), m_spec(geoSpec) {}

BINX_Geo::BINX_Geo(std::istream& in, std::int32_t recordVersion) {
    readField(in, m_x);
    readField(in, m_y);
    readField(in, m_z);
    readField(in, m_depth);
    // The version affects the spec alone; the four numbers before it are read the same way
    // regardless.
    m_spec = BINX_GeoSpec(in, recordVersion);
}

// Keep this order equal to that of the stream constructor, or later fields are misread.
void BINX_Geo::writeToFile(std::ostream& out) const {
    writeField(out, m_x);
    writeField(out, m_y);
    writeField(out, m_z);
    writeField(out, m_depth);
    m_spec.writeToFile(out);
}
