#pragma once

#include "electrodegeometry/DeviceType.h"

#include <compare>
#include <cstdint>
#include <string>

namespace Parser::Positions {

// One data line of the light template: an electrode of a device with its
// raw position. On a Tarkel unit the electrode numbers 0 to 4 are the
// connectors CA, CB, P1, P2 and P3.
struct PositionRow {
    DeviceType_t deviceType = DeviceType_t::Unknown;
    std::uint16_t fileNumber = 0;   // the device's user serial number
    std::uint16_t serialNumber = 0; // the device's serial number
    std::uint64_t electrodeId = 0;  // the project electrode (0 when read)
    std::uint32_t electrodeNumber = 0;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double depth = 0.0;

    // The connector name on a Tarkel unit, else the number in decimal.
    std::string electrodeText() const;
    // "CA", "CB", "P1", "P2" and "P3" in any case give 0 to 4 on every
    // device; otherwise the text must be a whole number that is not
    // negative. Anything else throws std::invalid_argument.
    void setElectrode(const std::string& text);
};

// Rows are one when their device type, serial number, file number and
// electrode number agree; sets of rows are ordered by these, in that order.
struct PositionRowOrder {
    bool operator()(const PositionRow& left, const PositionRow& right) const;
};

} // namespace Parser::Positions
