#include "platform/fft/DftiDescriptor.h"

#include "platform/fft/FftwPlanCache.h"

#include <mutex>
#include <stdexcept>
#include <vector>

namespace {

fftw_complex* asFftw(std::complex<double>* values) {
    return reinterpret_cast<fftw_complex*>(values);
}

} // namespace

// Shared by a descriptor and its copies, which describe the same transform.
struct DFTI_DESCRIPTOR::Plans {
    std::mutex mutex;
    std::shared_ptr<const FftwPlan> forward;
    std::shared_ptr<const FftwPlan> backward;
};

DFTI_DESCRIPTOR::DFTI_DESCRIPTOR(std::uint64_t length) : m_length(length) {
    if (length == 0)
        throw std::invalid_argument("FFT length must be at least 1");
}

DFTI_DESCRIPTOR::~DFTI_DESCRIPTOR() = default;

void DFTI_DESCRIPTOR::commit() {
    checkFftwLength(m_length);
    if (!m_plans)
        m_plans = std::make_shared<Plans>();
}

const FftwPlan& DFTI_DESCRIPTOR::plan(bool forward) const {
    if (!isCommitted())
        throw std::logic_error("FFT descriptor used before commit");
    std::lock_guard lock(m_plans->mutex);
    std::shared_ptr<const FftwPlan>& planned = forward ? m_plans->forward : m_plans->backward;
    if (!planned)
        planned = sharedFftwPlan(
            forward ? FftDirection::RealToComplex : FftDirection::ComplexToReal, m_length);
    return *planned;
}

void DFTI_DESCRIPTOR::computeForward(const double* input, std::complex<double>* output) const {
    // An out-of-place real-to-complex plan leaves its input alone.
    fftw_execute_dft_r2c(plan(true).get(), const_cast<double*>(input), asFftw(output));
}

void DFTI_DESCRIPTOR::computeBackward(const std::complex<double>* input, double* output) const {
    const FftwPlan& backward = plan(false);
    // A complex-to-real plan overwrites its input: work on a copy.
    std::vector<std::complex<double>> scratch(input, input + getSpectrumLength());
    fftw_execute_dft_c2r(backward.get(), asFftw(scratch.data()), output);
}
