#include "platform/fft/DftiDescriptor.h"

#include <stdexcept>
#include <vector>

#include "platform/fft/FftwPlanCache.h"

namespace {

fftw_complex* asFftw(std::complex<double>* values) {
    return reinterpret_cast<fftw_complex*>(values);
}

}  // namespace

DFTI_DESCRIPTOR::DFTI_DESCRIPTOR(std::uint64_t length) : m_length(length) {
    if (length == 0)
        throw std::invalid_argument("FFT length must be at least 1");
}

DFTI_DESCRIPTOR::~DFTI_DESCRIPTOR() = default;

void DFTI_DESCRIPTOR::commit() {
    m_forward = sharedFftwPlan(FftDirection::RealToComplex, m_length);
    m_backward = sharedFftwPlan(FftDirection::ComplexToReal, m_length);
}

void DFTI_DESCRIPTOR::requireCommitted() const {
    if (!isCommitted())
        throw std::logic_error("FFT descriptor used before commit");
}

void DFTI_DESCRIPTOR::computeForward(const double* input, std::complex<double>* output) const {
    requireCommitted();
    // An out-of-place real-to-complex plan leaves its input alone.
    fftw_execute_dft_r2c(m_forward->get(), const_cast<double*>(input), asFftw(output));
}

void DFTI_DESCRIPTOR::computeBackward(const std::complex<double>* input, double* output) const {
    requireCommitted();
    // A complex-to-real plan overwrites its input: work on a copy.
    std::vector<std::complex<double>> scratch(input, input + getSpectrumLength());
    fftw_execute_dft_c2r(m_backward->get(), asFftw(scratch.data()), output);
}
