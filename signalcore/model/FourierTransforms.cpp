#include <cmath>
#include <mutex>
#include <numbers>
#include <ostream>
#include <stdexcept>

#include "journal/Journal.h"
#include "platform/fft/DftiDescriptor.h"
#include "signalcore/model/SignalTools.h"

namespace {

const char* const s_empty_data = "cannot compute period of empty data set";

// Held by compute_fft for each forward transform.
std::mutex s_fft_lock;

}  // namespace

std::vector<std::complex<double>> compute_fft(std::vector<double>::const_iterator first,
                                              std::vector<double>::const_iterator last) {
    if (first == last)
        throw std::length_error(s_empty_data);
    const auto length = static_cast<std::uint64_t>(last - first);
    std::lock_guard lock(s_fft_lock);
    try {
        DFTI_DESCRIPTOR descriptor(length);
        descriptor.commit();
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
    const auto count = static_cast<double>(last - first);
    std::complex<double> sum;
    double d = 0.0;
    for (auto sample = first; sample != last; ++sample, d += 1.0) {
        const double theta = d * (-2.0 * std::numbers::pi * k) / count;
        sum += *sample * std::complex<double>(std::cos(theta), std::sin(theta));
    }
    return sum;
}
