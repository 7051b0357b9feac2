/*
 * Computes the sums front to back in the record's own storage, then cuts off the unfilled tail.
 */
#include "signalcore/filters/channel/SparseConvolutionFilter.h"

void SparseConvolutionFilter::executeInPlace(std::vector<double>& samples) const {
    if (m_kernel.empty() || samples.size() < m_kernel.rbegin()->first) {
        samples.clear();
        return;
    }
    const std::size_t outputs = samples.size() - m_kernel.rbegin()->first;
    for (std::size_t i = 0; i < outputs; ++i) {
        double sum = 0.0;
        for (const auto& [offset, weight] : m_kernel) {
            sum += weight * samples[i + offset];
        }
        // Offsets are unsigned, so later outputs never read this overwritten sample again.
        samples[i] = sum;
    }
    samples.resize(outputs);
}
