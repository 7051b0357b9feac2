#pragma once

#include <complex>
#include <cstdint>
#include <span>
#include <vector>

// The points of one curve.
struct CurvePoints {
    std::vector<double> x;
    std::vector<double> y;
};

// The amplitude spectrum of a channel of `sampleCount` real samples taken
// every `samplePeriod` seconds, from the bins of its one-sided transform
// (bin 0 first): bin k lies at k / (sampleCount x samplePeriod) Hz and
// shows its modulus divided by the number of bins. Bin 0, the mean, is left
// out, so the first frequency is never 0 and suits a logarithmic axis. A
// single bin gives no point.
CurvePoints spectrumPoints(std::span<const std::complex<double>> bins, std::uint64_t sampleCount,
                           double samplePeriod);
