#pragma once

#include <cmath>

// log |Gamma(x)|, as std::lgamma gives it. std::lgamma also stores the sign
// of Gamma(x) in the process-wide signgam, a write that races with every
// other thread evaluating it; lgamma_r hands the sign back instead, and it
// is dropped here.
inline double logGamma(double x) {
    int sign = 0;
    return lgamma_r(x, &sign);
}
