#pragma once

#include <cstdint>
#include <vector>

namespace recordings {

// A self-potential drift in seconds u since the recorder's first sample:
//   Σ polynomial[i]·u^i + exponentialAmplitude·exp(-u / exponentialTime).
struct Drift {
    std::vector<double> polynomial;
    double exponentialAmplitude = 0.0;
    double exponentialTime = 1.0;

    // The exact mean over [u0, u1], u0 < u1.
    double meanOver(double u0, double u1) const;
};

// amplitude·sin(2π·frequency·t + phase) in true seconds t after the
// injection's origin, so that every recorder sees the same mains.
struct Harmonic {
    double frequency = 50.0;
    double amplitude = 0.0;
    double phase = 0.0;

    // The exact mean over [t0, t1], t0 < t1.
    double meanOver(double t0, double t1) const;
};

struct Spike {
    std::uint64_t sample = 0;
    double amplitude = 0.0;
};

// Everything a recorder adds to the signal of the earth (or of the
// transmitter, for the current).
struct Disturbances {
    Drift drift;
    std::vector<Harmonic> harmonics;
    double noiseSigma = 0.0;
    std::uint64_t noiseSeed = 1;
    std::vector<Spike> spikes;
    // Samples whose magnitude exceeds the range are flagged as overloaded;
    // 0 flags none.
    double range = 0.0;
};

} // namespace recordings
