/*
 * Passes the scale on as the window half-width to centredMeanInPlace; the sample time has no
 * influence.
 */
#include "signalcore/filters/smoothing/MeanSmoothingFilter.h"

#include "signalcore/filters/CentredMean.h"

void MeanSmoothingFilter::executeInPlace(std::vector<double>& samples,
                                         const HighPrecisionTime&) const {
    centredMeanInPlace(samples, getScale());
}
