#pragma once

#include "electrodegeometry/Electrode.h"

// Geometry of four-electrode layouts, electrodes in the order A, B, M, N.
namespace CommonKit::geophy {

// Geometric factor from the electrodes' locations, with image sources for
// buried current electrodes; electrodes at infinity contribute nothing.
// Throws std::runtime_error "injection electrodes are too close to each
// other" when A and B coincide in 3-D (altitude - depth). A layout without
// usable terms gives 1, with a warning in the Journal that names its
// electrodes.
double factorK(const Electrode& a, const Electrode& b, const Electrode& m, const Electrode& n);

// Geometric factor from the raw x, y, z: 4 pi (full space) or 2 pi (half
// space) over the sum of inverse distances. Never throws (0 on failure).
double factorKRaw(const Electrode& a, const Electrode& b, const Electrode& m, const Electrode& n,
                  bool fullSpace);

// Pseudo-section level of a layout, from 2 to 4095 (1 for a spacing <= 0).
int getLevel(const Electrode& a, const Electrode& b, const Electrode& m, const Electrode& n,
             double spacing, double remoteLimit);

// Smallest electrode spacing along x (or |y(A) - y(B)| in the second mode);
// 0 when there is none.
double getMinSpacing(const Electrode& a, const Electrode& b, const Electrode& m, const Electrode& n,
                     bool secondMode);

} // namespace CommonKit::geophy
