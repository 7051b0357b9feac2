#pragma once

#include <complex>
#include <cstdint>
#include <vector>

// Free signal functions shared by the signal code.

// The non-negative-frequency half of the discrete Fourier transform of the
// samples, unscaled: N / 2 + 1 bins, X[k] = sum_n x[n] e^(-2 pi i k n / N).
// Any number of threads may transform at once; the making of each transform
// descriptor is serialised process-wide. Throws
// std::length_error "cannot compute period of empty data set" for an empty
// range, and the FFT layer's exception when no transform can be planned.
std::vector<std::complex<double>> compute_fft(std::vector<double>::const_iterator first,
                                              std::vector<double>::const_iterator last);

// The backward transform of M such bins for the real length 2M - 2,
// unscaled: inverting compute_fft of an even number N of samples gives N
// times the samples. Throws std::length_error "cannot compute period of
// empty data set" for an empty range; a single bin gives no samples.
std::vector<double> compute_inverse_fft(std::vector<std::complex<double>>::const_iterator first,
                                        std::vector<std::complex<double>>::const_iterator last);

// One DFT coefficient, sum_d x[d] e^(-2 pi i k d / N), summed term by term
// (no FFT).
std::complex<double> compute_dft_bin(std::vector<double>::const_iterator first,
                                     std::vector<double>::const_iterator last, unsigned k);

// Self-contained radix-2 FFT over n = the next power of two >= count:
// direction 1 transforms count real values (zero-padded to n) into
// (1 / n) sum_k x[k] e^(+2 pi i j k / n); any other direction inverts that
// transform of the n values in the buffer and writes the real parts of the
// first count values to data. The buffer holds n values. Returns n, 0 for
// count 0.
int BTComplexFFT(std::complex<double>* buffer, double* data, unsigned long count, int direction);
// The same on vectors: count is the size of data (forward; the spectrum is
// resized to n) or of the spectrum (inverse; data is resized to n).
std::uint64_t SBComplexFFT(std::vector<std::complex<double>>& spectrum, std::vector<double>& data,
                           int direction);

// The Cole-Cole decay m E_c(-(t / tau)^c); a negative c counts as 0.
double colecole(double t, double tau, double c, double m);
// exp(-((x - mean) / sigma)^2 / 2), divided by sigma sqrt(2 pi) with normalise.
double gaus(double x, double mean, double sigma, bool normalise);
// (25 - 21 cos(2 pi n / N)) / 46.
double hammingWindow(std::uint64_t n, std::uint64_t N);

// +1 at local maxima and -1 at local minima whose magnitude reaches the
// threshold; 0 elsewhere and at both ends.
std::vector<std::int8_t> peak_detection_max(const std::vector<double>& y, double threshold);
// Smoothed z-score detector over a sliding ring of `lag` filtered values:
// +1 / -1 where a sample leaves mean +- threshold x deviation. Throws
// std::invalid_argument "data is not long enough" when lag exceeds the
// sample count; lag 0 detects nothing.
std::vector<std::int8_t> peak_detection_sliding(const std::vector<double>& y, std::uint64_t lag,
                                                double threshold, double influence);

// (a + b)(a + b + 1) / 2 + b, modulo 2^64.
std::uint64_t cantorPairing(std::uint64_t a, std::uint64_t b);
// Device seconds (counted from 1989-12-31 23:00:00 UTC) as Unix time,
// computed in 64 bits.
std::uint64_t brasqueToUnixTimeStamp(int deviceSeconds);
