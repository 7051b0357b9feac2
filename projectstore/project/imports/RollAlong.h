#pragma once

#include <string>

// One file of a roll-along survey: a recorder file or a result file, and
// the shift (x, y, z, in the units of the file's raw coordinates) added to
// its electrodes so that every file of the survey lands on one grid.
class RollAlong {
public:
    RollAlong(std::string file, double x, double y, double z);

    const std::string& getFile() const { return m_file; }
    double getX() const { return m_x; }
    double getY() const { return m_y; }
    double getZ() const { return m_z; }
    // The horizontal length of the shift.
    double getOffset() const;
    // The direction of the shift in degrees, from the x axis towards the y
    // axis: (0, 1) gives 90, (1, 0) gives 0, (-1, 0) 180 and (0, -1) -90.
    double getOrientation() const;

    // The horizontal length and the direction of the shift (a, b).
    static void offsetToOrientation(double a, double b, double& offset, double& orientation);

private:
    static double radToDeg(double radians);

    std::string m_file;
    double m_x;
    double m_y;
    double m_z;
};
