#pragma once

#include "platform/chronokit/HighPrecisionTime.h"

#include <vector>

// One forward pass of the second-order notch at `frequency` Hz with
// `bandwidth` Hz, unit gain at zero frequency:
//   H(z) = g (1 + e z^-1 + z^-2) / (1 + e r z^-1 + r^2 z^-2),
//   r = 1 - pi B dt, e = -2 cos(2 pi F dt), g = (1 + e r + r^2) / (e + 2),
// with y[0] = x[0] and the samples before the record taken as 0. Records of
// fewer than two samples stay as they are.
// Throws std::invalid_argument when the sample time is not positive, when
// the frequency is not strictly between 0 and the Nyquist frequency, or when
// the bandwidth puts the poles outside the unit circle (r <= -1).
void notchInPlace(std::vector<double>& samples, const HighPrecisionTime& sampleTime,
                  double frequency, double bandwidth);
