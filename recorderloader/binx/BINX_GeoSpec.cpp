#include "recorderloader/binx/BINX_GeoSpec.h"

#include "recorderloader/StreamReading.h"
#include "recorderloader/binx/BinxOutput.h"

namespace {

constexpr std::int32_t s_first_version_with_hemisphere = 5;

GeoSpec::CoordType storedCoordType(std::int16_t stored) {
    return stored >= 1 && stored <= 5 ? static_cast<GeoSpec::CoordType>(stored)
                                      : GeoSpec::CoordType::Undefined;
}

template <class Field> Field readValue(std::istream& in) {
    Field value{};
    readField(in, value);
    return value;
}

BINX_GeoSpec readGeoSpec(std::istream& in, std::int32_t recordVersion) {
    const auto unusedNode = readValue<std::uint32_t>(in);
    const auto type = static_cast<short>(storedCoordType(readValue<std::int16_t>(in)));
    const auto utmGridChar = readValue<std::uint32_t>(in);
    const auto utmZone = readValue<std::uint32_t>(in);
    const auto electrodeIndex = readValue<std::uint32_t>(in);
    const bool north =
        recordVersion >= s_first_version_with_hemisphere && readValue<std::uint8_t>(in) != 0;
    return BINX_GeoSpec(unusedNode, type, utmGridChar, utmZone, electrodeIndex, north);
}

} // namespace

BINX_GeoSpec::BINX_GeoSpec() : GeoSpec(false, 0, CoordType::Undefined, false, 0) {}

BINX_GeoSpec::BINX_GeoSpec(short type) : BINX_GeoSpec(type, false) {}

BINX_GeoSpec::BINX_GeoSpec(short type, bool north) : GeoSpec(getCoordType(type), north) {}

BINX_GeoSpec::BINX_GeoSpec(unsigned unusedNode, short type, unsigned utmGridChar, unsigned utmZone,
                           unsigned electrodeIndex, bool north)
    : GeoSpec(unusedNode != 0, electrodeIndex, getCoordType(type), north,
              static_cast<std::uint16_t>(utmZone)),
      m_utm_grid_char(utmGridChar) {}

BINX_GeoSpec::BINX_GeoSpec(std::istream& in, std::int32_t recordVersion)
    : BINX_GeoSpec(readGeoSpec(in, recordVersion)) {}

void BINX_GeoSpec::writeToFile(std::ostream& out) const {
    writeField(out, static_cast<std::uint32_t>(get_unused_node()));
    writeField(out, static_cast<std::int16_t>(get_geo_type()));
    writeField(out, m_utm_grid_char);
    writeField(out, static_cast<std::uint32_t>(get_utm_zone()));
    writeField(out, get_elec_index());
    writeField(out, static_cast<std::uint8_t>(get_north_hemisphere()));
}

GeoSpec::CoordType BINX_GeoSpec::getCoordType(short type) {
    if (type == 1 || type == 8)
        return CoordType::Metric;
    return type >= 2 && type <= 5 ? static_cast<CoordType>(type) : CoordType::Undefined;
}
