#include "recorderloader/binx/BINX_GridGeo.h"

#include "recorderloader/StreamReading.h"
#include "recorderloader/binx/BinxOutput.h"

BINX_GridGeo::BINX_GridGeo(double x, double y, double z, double orientation,
                           const BINX_GeoSpec& geoSpec, double localX, double localY)
    : m_x(x), m_y(y), m_z(z), m_orientation(orientation), m_spec(geoSpec), m_local_x(localX),
      m_local_y(localY) {}

BINX_GridGeo::BINX_GridGeo(std::istream& in, std::int32_t recordVersion) {
    readField(in, m_x);
    readField(in, m_y);
    readField(in, m_z);
    readField(in, m_orientation);
    m_spec = BINX_GeoSpec(in, recordVersion);
    readField(in, m_local_x);
    readField(in, m_local_y);
}

void BINX_GridGeo::writeToFile(std::ostream& out) const {
    writeField(out, m_x);
    writeField(out, m_y);
    writeField(out, m_z);
    writeField(out, m_orientation);
    m_spec.writeToFile(out);
    writeField(out, m_local_x);
    writeField(out, m_local_y);
}
