#pragma once

#include "testsupport/recordings/SquareCurrent.h"

#include <cstddef>
#include <vector>

namespace recordings {

// A polarisable earth between the dipoles: resistance R0 and the Cole-Cole
// chargeability m, time constant τ (seconds) and exponent c (0 < c ≤ 1).
struct Earth {
    double resistance = 2.0;
    double chargeability = 0.05;
    double tau = 0.2;
    double exponent = 1.0;
};

// The box-car samples of the voltage that the square-wave current drives:
//   V(t) = R0 · Σ_k ΔI_k · (1 − m·E_c(-((t − t_k)/τ)^c))   over t_k ≤ t,
// the sum running over every earlier step, averaged over the intervals
// [first + n·dt, first + (n + 1)·dt) of true time, n < count. Each decay of
// the Cole-Cole spectrum is carried from sample to sample and averaged
// over each interval exactly, so the cost is linear in the sample count.
std::vector<double> earthResponse(const Earth& earth, const SquareCurrent& current, double first,
                                  double dt, std::size_t count);

} // namespace recordings
