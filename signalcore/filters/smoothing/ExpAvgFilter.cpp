/*
 * Smooths a record in one forward pass that needs only the previous output.
 */
#include "signalcore/filters/smoothing/ExpAvgFilter.h"

void ExpAvgFilter::executeInPlace(std::vector<double>& samples, const HighPrecisionTime&) const {
    if (getScale() == 0 || samples.size() < 2) {
        return;
    }
    const double alpha = 1.0 / static_cast<double>(getScale());
    const double keep = 1.0 - alpha;
    double previous = samples[0];
    for (std::size_t i = 1; i < samples.size(); ++i) {
        // With N = 4, a previous output of 8 and a sample of 16 give 10.
        previous = keep * previous + alpha * samples[i];
        samples[i] = previous;
    }
}
