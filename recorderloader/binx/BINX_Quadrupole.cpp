#include "recorderloader/binx/BINX_Quadrupole.h"

#include <stdexcept>

BINX_Quadrupole::BINX_Quadrupole(const BINX_Geo& a, const BINX_Geo& b, const BINX_Geo& m,
                                 const BINX_Geo& n)
    : m_electrodes{a, b, m, n} {}

BINX_Quadrupole::BINX_Quadrupole(std::istream& in, std::int32_t recordVersion) {
    for (BINX_Geo& electrode : m_electrodes)
        electrode = BINX_Geo(in, recordVersion);
}

const BINX_Geo& BINX_Quadrupole::getElectrode(ElectrodeName electrode) const {
    return getElectrode(electrodeIndex(electrode));
}

const BINX_Geo& BINX_Quadrupole::getElectrode(std::size_t index) const {
    if (index >= m_electrodes.size())
        throw std::out_of_range(" not valid");
    return m_electrodes[index];
}

BINX_Geo* BINX_Quadrupole::find(ElectrodeName electrode) {
    const std::size_t index = electrodeIndex(electrode);
    return index < m_electrodes.size() ? &m_electrodes[index] : nullptr;
}

void BINX_Quadrupole::setX(ElectrodeName electrode, double x) {
    if (BINX_Geo* position = find(electrode))
        position->setX(x);
}

void BINX_Quadrupole::setY(ElectrodeName electrode, double y) {
    if (BINX_Geo* position = find(electrode))
        position->setY(y);
}

void BINX_Quadrupole::setZ(ElectrodeName electrode, double z) {
    if (BINX_Geo* position = find(electrode))
        position->setZ(z);
}

void BINX_Quadrupole::setXYZ(ElectrodeName electrode, double x, double y, double z) {
    setX(electrode, x);
    setY(electrode, y);
    setZ(electrode, z);
}

void BINX_Quadrupole::setDepth(ElectrodeName electrode, double depth) {
    if (BINX_Geo* position = find(electrode))
        position->setDepth(depth);
}

void BINX_Quadrupole::setElectrode(ElectrodeName electrode, const BINX_Geo& position) {
    if (BINX_Geo* target = find(electrode))
        *target = position;
}

void BINX_Quadrupole::setGeoSpec(ElectrodeName electrode, const BINX_GeoSpec& geoSpec) {
    if (BINX_Geo* position = find(electrode))
        position->setGeoSpec(geoSpec);
}

void BINX_Quadrupole::setGeoType(ElectrodeName electrode, GeoSpec::CoordType type) {
    if (BINX_Geo* position = find(electrode))
        position->setGeoType(type);
}

void BINX_Quadrupole::writeToFile(std::ostream& out) const {
    for (const BINX_Geo& electrode : m_electrodes)
        electrode.writeToFile(out);
}
