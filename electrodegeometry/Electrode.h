#pragma once

#include "electrodegeometry/ElectrodeName.h"
#include "electrodegeometry/GeoSpec.h"
#include "electrodegeometry/GeographicPoint.h"

#include <array>
#include <cstdint>
#include <utility>

// One numbered electrode of a survey layout: its raw coordinates as a
// recorder or electrode table gave them (x, y, z, depth) and the location
// computed from them. A raw value above s_remote_limit marks a remote
// electrode (at infinity). Derived classes persist themselves in `save`.
class Electrode {
public:
    static constexpr double s_remote_limit = 9000000.0;

    Electrode(unsigned number, const std::array<double, 4>& raw);
    Electrode(unsigned number, double x, double y, double z, double depth);
    Electrode(unsigned number, const std::array<double, 4>& raw, GeoSpec geoSpec,
              const GeographicPoint& origin);
    Electrode(unsigned number, double x, double y, double z, double depth, GeoSpec geoSpec,
              const GeographicPoint& origin);
    Electrode(const Electrode&) = default;
    Electrode(Electrode&&) = default;
    Electrode& operator=(const Electrode&) = default;
    Electrode& operator=(Electrode&&) = default;
    virtual ~Electrode() = default;

    const GeographicPoint& getLocation() const;
    GeographicPoint& getLocation();
    unsigned getNum() const;
    const std::array<double, 4>& getRawPosition() const;
    std::array<double, 4>& getRawPosition();
    double getRawPositionX() const;
    double getRawPositionY() const;
    double getRawPositionZ() const;
    double getRawPositionDepth() const;
    bool isAtInfinity() const;

    // Each setter writes one field; the location is not recomputed.
    void setNum(unsigned number);
    void setInfinity(bool atInfinity);
    void setRawPositionX(double x);
    void setRawPositionY(double y);
    void setRawPositionZ(double z);
    void setRawPositionDepth(double depth);

    // Recomputes the location and the at-infinity flag from the raw position,
    // then saves. When the location cannot be computed the electrode is left
    // unchanged and the GeographicLib error passes through.
    void updateLocationFromRaw(GeoSpec geoSpec, const GeographicPoint& origin);

    // The location of raw coordinates read as `geoSpec` says, and whether the
    // electrode is at infinity.
    static std::pair<GeographicPoint, bool> computeLocationFromRaw(GeoSpec geoSpec,
                                                                   const std::array<double, 4>& raw,
                                                                   const GeographicPoint& origin);

    // `number` when `useNumber` is set; otherwise the slot value of `name`,
    // plus `offset` for the potential electrodes M and N.
    static unsigned getDeviceElectrodeNum(unsigned number, ElectrodeName name, unsigned offset,
                                          bool useNumber);

    virtual void save();

protected:
    Electrode();

private:
    GeographicPoint m_location;
    std::array<double, 4> m_raw{};
    std::uint32_t m_number = 0;
    bool m_at_infinity = true;
};

// Equal numbers and equal locations.
bool operator==(const Electrode& left, const Electrode& right);
bool operator!=(const Electrode& left, const Electrode& right);
// By number, then by location.
bool operator<(const Electrode& left, const Electrode& right);
