#include "journal/Journal.h"
#include "platform/fft/DftiDescriptor.h"
#include "signalcore/model/SignalTools.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>
#include <ostream>
#include <stdexcept>

namespace {

const char* const s_empty_data = "cannot compute period of empty data set";

// Held by compute_fft while it makes and commits the descriptor of each
// forward transform. Running a committed descriptor is safe on any number
// of threads, so the transforms themselves run side by side.
std::mutex s_fft_lock;

} // namespace

std::vector<std::complex<double>> compute_fft(std::vector<double>::const_iterator first,
                                              std::vector<double>::const_iterator last) {
    if (first == last)
        throw std::length_error(s_empty_data);
    const auto length = static_cast<std::uint64_t>(last - first);
    std::unique_lock lock(s_fft_lock);
    try {
        DFTI_DESCRIPTOR descriptor(length);
        descriptor.commit();
        lock.unlock();
        std::vector<std::complex<double>> spectrum(descriptor.getSpectrumLength());
        descriptor.computeForward(&*first, spectrum.data());
        return spectrum;
    } catch (const std::exception& e) {
        Journal::error() << "compute_fft : " << e.what() << std::endl;
        throw;
    }
}

std::vector<double> compute_inverse_fft(std::vector<std::complex<double>>::const_iterator first,
                                        std::vector<std::complex<double>>::const_iterator last) {
    if (first == last)
        throw std::length_error(s_empty_data);
    const auto bins = static_cast<std::uint64_t>(last - first);
    std::vector<double> samples(2 * bins - 2);
    if (samples.empty())
        return samples;
    DFTI_DESCRIPTOR descriptor(samples.size());
    descriptor.commit();
    descriptor.computeBackward(&*first, samples.data());
    return samples;
}

std::complex<double> compute_dft_bin(std::vector<double>::const_iterator first,
                                     std::vector<double>::const_iterator last, unsigned k) {
    // The phase factor of each term is turned on from the one before and
    // computed afresh every s_fresh_phase terms, so that its error stays
    // that of a few roundings while a sine and a cosine are taken for only
    // one term in s_fresh_phase.
    constexpr std::ptrdiff_t s_fresh_phase = 32;
    const auto n = last - first;
    const auto count = static_cast<double>(n);
    const double turn = -2.0 * std::numbers::pi * k;
    const double stepCos = std::cos(turn / count);
    const double stepSin = std::sin(turn / count);
    double re = 0.0;
    double im = 0.0;
    for (std::ptrdiff_t d = 0; d < n; d += s_fresh_phase) {
        const double theta = static_cast<double>(d) * turn / count;
        double c = std::cos(theta);
        double s = std::sin(theta);
        const std::ptrdiff_t end = std::min(n, d + s_fresh_phase);
        for (std::ptrdiff_t j = d; j < end; ++j) {
            re += first[j] * c;
            im += first[j] * s;
            const double turned = c * stepCos - s * stepSin;
            s = s * stepCos + c * stepSin;
            c = turned;
        }
    }
    return {re, im};
}
