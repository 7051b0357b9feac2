/*
 * Holds an electrode's number, raw coordinates and computed location, and turns the first kind of
 * position into the second. The constructors that take a GeoSpec and updateLocationFromRaw both go
 * through computeLocationFromRaw, which first filters out remote electrodes and then picks a
 * GeographicPoint constructor by coordinate type. Setters and the mutable references change stored
 * values only, so updateLocationFromRaw must be called after raw values change. Comparison uses
 * the number and location, not the raw values or the infinity flag.
 */
#include "electrodegeometry/Electrode.h"

#include <algorithm>
#include <tuple>

namespace {

// One value above the limit is enough, depth included. The comparison is strict and signed:
// 9000000.0 itself, large negative values and NaN do not mark the electrode as remote.
bool marksRemoteElectrode(const std::array<double, 4>& raw) {
    return std::any_of(raw.begin(), raw.end(),
                       [](double value) { return value > Electrode::s_remote_limit; });
}

} // namespace

Electrode::Electrode() = default;

// Without a GeoSpec no location is computed: the point keeps its default and the electrode counts
// as at infinity until updateLocationFromRaw or setInfinity is called.
Electrode::Electrode(unsigned number, const std::array<double, 4>& raw)
    : m_raw(raw), m_number(number) {}

Electrode::Electrode(unsigned number, double x, double y, double z, double depth)
    : Electrode(number, std::array<double, 4>{x, y, z, depth}) {}

Electrode::Electrode(unsigned number, const std::array<double, 4>& raw, GeoSpec geoSpec,
                     const GeographicPoint& origin)
    : m_raw(raw), m_number(number) {
    std::tie(m_location, m_at_infinity) = computeLocationFromRaw(geoSpec, m_raw, origin);
    // The qualified call runs the empty base version. A derived override cannot run during base
    // construction, so a derived class has to save itself once it is built.
    Electrode::save();
}

Electrode::Electrode(unsigned number, double x, double y, double z, double depth, GeoSpec geoSpec,
                     const GeographicPoint& origin)
    : Electrode(number, std::array<double, 4>{x, y, z, depth}, geoSpec, origin) {}

const GeographicPoint& Electrode::getLocation() const {
    return m_location;
}

GeographicPoint& Electrode::getLocation() {
    return m_location;
}

unsigned Electrode::getNum() const {
    return m_number;
}

const std::array<double, 4>& Electrode::getRawPosition() const {
    return m_raw;
}

std::array<double, 4>& Electrode::getRawPosition() {
    return m_raw;
}

double Electrode::getRawPositionX() const {
    return m_raw[0];
}

double Electrode::getRawPositionY() const {
    return m_raw[1];
}

double Electrode::getRawPositionZ() const {
    return m_raw[2];
}

double Electrode::getRawPositionDepth() const {
    return m_raw[3];
}

bool Electrode::isAtInfinity() const {
    return m_at_infinity;
}

void Electrode::setNum(unsigned number) {
    m_number = number;
}

void Electrode::setInfinity(bool atInfinity) {
    m_at_infinity = atInfinity;
}

void Electrode::setRawPositionX(double x) {
    m_raw[0] = x;
}

void Electrode::setRawPositionY(double y) {
    m_raw[1] = y;
}

void Electrode::setRawPositionZ(double z) {
    m_raw[2] = z;
}

void Electrode::setRawPositionDepth(double depth) {
    m_raw[3] = depth;
}

void Electrode::updateLocationFromRaw(GeoSpec geoSpec, const GeographicPoint& origin) {
    // Both results are complete before either member is assigned, which is why an exception leaves
    // the electrode as it was.
    std::tie(m_location, m_at_infinity) = computeLocationFromRaw(geoSpec, m_raw, origin);
    save();
}

std::pair<GeographicPoint, bool> Electrode::computeLocationFromRaw(GeoSpec geoSpec,
                                                                   const std::array<double, 4>& raw,
                                                                   const GeographicPoint& origin) {
    // Tested before the coordinate type, so marker values are never handed to a projection. The
    // location is then the default point at latitude 0, longitude 0.
    if (marksRemoteElectrode(raw)) {
        return {GeographicPoint(), true};
    }
    const auto [x, y, z, depth] = raw;
    switch (geoSpec.get_geo_type()) {
    case GeoSpec::CoordType::LatLong:
        return {GeographicPoint(x, y, z, depth), false};
    case GeoSpec::CoordType::Utm:
        return {
            GeographicPoint(geoSpec.get_north_hemisphere(), geoSpec.get_utm_zone(), x, y, z, depth),
            false};
    // Covers Undefined, Metric and Remote. The point constructor itself decides whether x and y
    // are UTM coordinates or offsets from the origin.
    default:
        return {GeographicPoint(origin, x, y, z, depth),
                geoSpec.get_geo_type() == GeoSpec::CoordType::Remote};
    }
}

unsigned Electrode::getDeviceElectrodeNum(unsigned number, ElectrodeName name, unsigned offset,
                                          bool useNumber) {
    if (useNumber) {
        return number;
    }
    const auto slot = static_cast<unsigned>(name);
    const bool potential = name == ElectrodeName::M || name == ElectrodeName::N;
    // With offset 4, M gives 2 + 4 = 6 and N gives 7, while A and B stay 0 and 1.
    return potential ? slot + offset : slot;
}

void Electrode::save() {}

bool operator==(const Electrode& left, const Electrode& right) {
    return left.getNum() == right.getNum() && left.getLocation() == right.getLocation();
}

bool operator!=(const Electrode& left, const Electrode& right) {
    return !(left == right);
}

bool operator<(const Electrode& left, const Electrode& right) {
    if (left.getNum() != right.getNum()) {
        return left.getNum() < right.getNum();
    }
    return left.getLocation() < right.getLocation();
}
