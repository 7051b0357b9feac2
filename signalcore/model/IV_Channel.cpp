#include "signalcore/model/IV_Channel.h"

#include <stdexcept>

namespace {

const char* const s_count_mismatch = "channel samples do not match the sample count of their start";

}  // namespace

IV_Channel::~IV_Channel() = default;

std::shared_ptr<BareDeviceStatus> IV_Channel::getBareDeviceStatus() const { return getDeviceStatus(); }

const std::vector<std::complex<double>>& IV_Channel::getFFT() {
    std::lock_guard lock(m_fft_mutex);
    if (m_fft.empty())
        m_fft = computeSpectrum();
    return m_fft;
}

std::vector<std::complex<double>> IV_Channel::computeSpectrum() const {
    const std::vector<double>& samples = getData();
    if (samples.empty())
        return std::vector<std::complex<double>>(1);
    // The status must outlive the descriptor pointer that holds it. A sample
    // count (read from a file) that the samples do not bear out is refused
    // before a transform of that length is planned.
    const std::shared_ptr<DeviceStatus> status = getDeviceStatus();
    if (status->getNsample() != samples.size())
        throw std::length_error(s_count_mismatch);
    const std::shared_ptr<DFTI_DESCRIPTOR> descriptor = status->getFFTUtil();
    if (descriptor->getLength() != samples.size())
        throw std::length_error(s_count_mismatch);
    std::vector<std::complex<double>> spectrum(descriptor->getSpectrumLength());
    descriptor->computeForward(samples.data(), spectrum.data());
    return spectrum;
}
