#include "signalcore/filters/channel/ConvolutionFilter.h"

#include <stdexcept>

ConvolutionFilter::ConvolutionFilter(const std::vector<double>& kernel) : m_kernel(kernel) {
    if (m_kernel.empty()) {
        throw std::runtime_error("cannot convolute with an empty sequence");
    }
}

void ConvolutionFilter::executeInPlace(std::vector<double>& samples) const {
    const std::size_t k = m_kernel.size();
    if (samples.size() <= k) {
        samples.clear();
        return;
    }
    const std::size_t outputs = samples.size() - k;
    // Output i reads inputs i and beyond only, so writing it over x[i] in
    // increasing order never reads an output.
    for (std::size_t i = 0; i < outputs; ++i) {
        double sum = 0.0;
        for (std::size_t j = 0; j < k; ++j) {
            sum += m_kernel[j] * samples[i + j];
        }
        samples[i] = sum;
    }
    samples.resize(outputs);
}
