#pragma once

#include "electrodegeometry/GeoSpec.h"

#include <cstdint>
#include <istream>
#include <ostream>

// How the coordinates of one BINX position are to be read: a GeoSpec and
// the UTM grid character. In the file: unused-node flag (uint32), coordinate
// type (int16), UTM grid character (uint32), UTM zone (uint32, kept in 16
// bits), electrode index (uint32) and, from record version 5 on, the
// northern-hemisphere byte.
class BINX_GeoSpec : public GeoSpec {
public:
    // Everything zero.
    BINX_GeoSpec();
    explicit BINX_GeoSpec(short type);
    BINX_GeoSpec(short type, bool north);
    BINX_GeoSpec(unsigned unusedNode, short type, unsigned utmGridChar, unsigned utmZone,
                 unsigned electrodeIndex, bool north);
    // Reads one coordinate description of that record version; a stored coordinate
    // type outside 1 to 5 is read as 0.
    BINX_GeoSpec(std::istream& in, std::int32_t recordVersion);

    std::uint32_t getUtmGridChar() const { return m_utm_grid_char; }

    // Writes the form of the current record version (with the hemisphere).
    void writeToFile(std::ostream& out) const;

protected:
    // 1 and 8 give Metric, 2 to 5 keep their value, any other value gives 0.
    static CoordType getCoordType(short type);

private:
    std::uint32_t m_utm_grid_char = 0;
};
