/*
 * Builds one-sided Gaussian weights once in the constructor and applies them as a symmetric window
 * on each run. Two normalisations are in play: the stored weights sum to 1 on one side, while
 * executeInPlace rescales a copy for the full window. cutWindowMean divides by the weights it
 * used, so it can work from the stored ones.
 */
#include "signalcore/filters/smoothing/GaussianFilter.h"

#include "signalcore/filters/smoothing/SymmetricKernel.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

std::vector<double> gaussianKernel(std::uint64_t sigma) {
    if (sigma == 0) {
        return {};
    }
    // Checked before the multiplication below, which could wrap for a huge sigma and yield a small
    // length.
    checkKernelHalfWidth(sigma, "GaussianFilter", sigma);
    // Sigma 1 gives 13 / 3 = 4, made odd as 5, hence 3 one-sided weights: the centre and two more.
    std::uint64_t length = (20 * sigma - 7) / 3;
    if (length % 2 == 0) {
        ++length;
    }
    const std::uint64_t halfCount = (length - 1) / 2 + 1;
    checkKernelHalfWidth(halfCount - 1, "GaussianFilter", sigma);
    std::vector<double> weights(halfCount);
    for (std::uint64_t k = 0; k < halfCount; ++k) {
        const double t = static_cast<double>(k) / static_cast<double>(sigma);
        weights[k] = std::exp(-0.5 * t * t);
    }
    const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
    for (double& w : weights) {
        w /= sum;
    }
    return weights;
}

} // namespace

GaussianFilter::GaussianFilter(std::uint64_t scale)
    : SmoothingFilterImpl(scale), m_kernel(gaussianKernel(scale)) {}

double GaussianFilter::cutWindowMean(const std::vector<double>& inputs, std::size_t i) const {
    const std::size_t h = m_kernel.size() - 1;
    // Compared first because i - h would wrap below zero near the start.
    const std::size_t first = i >= h ? i - h : 0;
    const std::size_t last = std::min(inputs.size() - 1, i + h);
    double weighted = 0.0;
    double weights = 0.0;
    for (std::size_t j = first; j <= last; ++j) {
        const double w = m_kernel[j > i ? j - i : i - j];
        weighted += w * inputs[j];
        weights += w;
    }
    // Near an end fewer weights take part; dividing by their sum keeps a constant record constant.
    return weighted / weights;
}

void GaussianFilter::executeInPlace(std::vector<double>& samples, const HighPrecisionTime&) const {
    if (m_kernel.empty() || samples.empty()) {
        return;
    }
    // In the middle the full window's weight sum is a constant: fold it into
    // the kernel.
    const double fullSum =
        2.0 * std::accumulate(m_kernel.begin(), m_kernel.end(), 0.0) - m_kernel[0];
    // A copy, because m_kernel must keep the scaling that getKernel reports. The centre weight
    // counts once in fullSum, the others twice.
    std::vector<double> normalised = m_kernel;
    for (double& w : normalised) {
        w /= fullSum;
    }
    applySymmetricKernelInPlace(samples, normalised,
                                [this](const std::vector<double>& inputs, std::size_t i) {
                                    return cutWindowMean(inputs, i);
                                });
}
