/*
 * Translates each filter's integer scale into a frequency and bandwidth in hertz for notchInPlace.
 */
#include "signalcore/filters/smoothing/HarmonicNotchFilters.h"

#include "signalcore/filters/smoothing/HarmonicNotch.h"

namespace {

// A scale of 25 means 2.5 Hz. Scale 0 gives zero bandwidth, where poles and zeros cancel and the
// samples pass unchanged apart from rounding.
double tenthsOfHertz(std::uint64_t scale) {
    return static_cast<double>(scale) * 0.1;
}

} // namespace

void Harmonic50HzFilter::executeInPlace(std::vector<double>& samples,
                                        const HighPrecisionTime& sampleTime) const {
    notchInPlace(samples, sampleTime, 50.0, tenthsOfHertz(getScale()));
}

void Harmonic60HzFilter::executeInPlace(std::vector<double>& samples,
                                        const HighPrecisionTime& sampleTime) const {
    notchInPlace(samples, sampleTime, 60.0, tenthsOfHertz(getScale()));
}

void Harmonic50ThirdHzFilter::executeInPlace(std::vector<double>& samples,
                                             const HighPrecisionTime& sampleTime) const {
    notchInPlace(samples, sampleTime, 50.0 / 3.0, tenthsOfHertz(getScale()));
}

void HarmonicHzFilter::executeInPlace(std::vector<double>& samples,
                                      const HighPrecisionTime& sampleTime) const {
    // Here the scale sets the frequency: 50000 means 50 Hz. Scale 0 is refused by notchInPlace
    // with an exception rather than treated as no filtering.
    notchInPlace(samples, sampleTime, static_cast<double>(getScale()) / 1000.0, 10.0);
}
