#pragma once

#include <complex>
#include <cstdint>
#include <vector>

// A few bins of the discrete Fourier transform of a record summed directly,
// X[k] = sum_n x[n] e^(-2 pi i k n / N), for the searches that read only a
// handful of bins of a long record: far cheaper than the whole transform
// when the bins are few.

// One bin and `spread`, a bound on its distance to the same bin from
// compute_fft (whose error is taken as a generous multiple of the
// Cooley-Tukey bound) and from compute_dft_bin. The bound is infinite or
// NaN when a sample is not finite or the samples are too large for it.
struct BoundedDftBin {
    std::complex<double> value;
    double spread = 0.0;
};

// The bins `bins` (each below the sample count) of the samples, in that
// order. The twiddle factors come from exactly reduced angles; each block
// of samples is summed in lanes and turned to its place once. No bin for an
// empty range.
std::vector<BoundedDftBin> directDftBins(std::vector<double>::const_iterator first,
                                         std::vector<double>::const_iterator last,
                                         const std::vector<std::uint64_t>& bins);

// Whether the amplitude `strongest` (within `strongestSpread` of the
// reference value) stays above `other` (within `otherSpread`) whatever the
// reference values within those bounds. False when a bound is not finite.
bool certainlyAbove(double strongest, double strongestSpread, double other, double otherSpread);
