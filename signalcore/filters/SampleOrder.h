#pragma once

#include <cmath>

// A strict weak order on samples that also holds for NaN (after every
// number, all NaNs equivalent), so that sorting and searching stay within
// their ranges whatever the recorded values.
inline bool sampleLess(double a, double b) {
    return a < b || (std::isnan(b) && !std::isnan(a));
}

// sampleLess as a function object, for the standard algorithms and ordered
// containers (which then inline it).
struct SampleLess {
    bool operator()(double a, double b) const { return sampleLess(a, b); }
};
