#pragma once

#include "electrodegeometry/ElectrodeName.h"
#include "recorderloader/binx/BINX_Geo.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <ostream>

// The positions of the four electrodes of a BINX record, A, B, M and N in
// that order. A getter given an electrode outside 0 to 3 throws
// std::out_of_range " not valid"; a setter given one does nothing.
class BINX_Quadrupole {
public:
    BINX_Quadrupole() = default;
    BINX_Quadrupole(const BINX_Geo& a, const BINX_Geo& b, const BINX_Geo& m, const BINX_Geo& n);
    BINX_Quadrupole(std::istream& in, std::int32_t recordVersion);

    const BINX_Geo& getElectrode(ElectrodeName electrode) const;
    const BINX_Geo& getElectrode(std::size_t index) const;
    double getX(ElectrodeName electrode) const { return getElectrode(electrode).getX(); }
    double getX(std::size_t index) const { return getElectrode(index).getX(); }
    double getY(ElectrodeName electrode) const { return getElectrode(electrode).getY(); }
    double getY(std::size_t index) const { return getElectrode(index).getY(); }
    double getZ(ElectrodeName electrode) const { return getElectrode(electrode).getZ(); }
    double getZ(std::size_t index) const { return getElectrode(index).getZ(); }
    double getDepth(ElectrodeName electrode) const { return getElectrode(electrode).getDepth(); }
    double getDepth(std::size_t index) const { return getElectrode(index).getDepth(); }
    const BINX_GeoSpec& getGeoSpec(ElectrodeName electrode) const {
        return getElectrode(electrode).getGeoSpec();
    }
    const BINX_GeoSpec& getGeoSpec(std::size_t index) const {
        return getElectrode(index).getGeoSpec();
    }

    void setX(ElectrodeName electrode, double x);
    void setY(ElectrodeName electrode, double y);
    void setZ(ElectrodeName electrode, double z);
    void setXYZ(ElectrodeName electrode, double x, double y, double z);
    void setDepth(ElectrodeName electrode, double depth);
    void setElectrode(ElectrodeName electrode, const BINX_Geo& position);
    void setGeoSpec(ElectrodeName electrode, const BINX_GeoSpec& geoSpec);
    void setGeoType(ElectrodeName electrode, GeoSpec::CoordType type);

    void writeToFile(std::ostream& out) const;

private:
    // The electrode's position, or null outside A to N.
    BINX_Geo* find(ElectrodeName electrode);

    std::array<BINX_Geo, 4> m_electrodes;
};
