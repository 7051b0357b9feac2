/*
 * Convolves a record in place with a symmetric kernel given as its centre and one side. The edge
 * outputs are computed first, while all samples are still inputs, and set aside. The interior is
 * then overwritten block by block from a saved window of inputs, and the edges are stored last.
 * The half-width limit is a separate check that the convolution does not make itself.
 */
#include "signalcore/filters/smoothing/SymmetricKernel.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Affects speed and memory, not results; it must stay above 0 for the block loop to advance.
constexpr std::size_t s_block = 4096;

// out[j] = sum of the kernel over in[j .. j + 2h], for j < count.
void correlateBlock(const double* __restrict in, std::size_t count, const std::vector<double>& half,
                    double* __restrict out) {
    const std::size_t h = half.size() - 1;
    const double centre = half[0];
    for (std::size_t j = 0; j < count; ++j) {
        out[j] = centre * in[j + h];
    }
    // One pass over the block per weight keeps the inner loop simple enough to vectorise;
    // __restrict requires that in and out do not overlap.
    for (std::size_t k = 1; k <= h; ++k) {
        const double weight = half[k];
        const double* left = in + h - k;
        const double* right = in + h + k;
        for (std::size_t j = 0; j < count; ++j) {
            out[j] += weight * (left[j] + right[j]);
        }
    }
}

} // namespace

void checkKernelHalfWidth(std::uint64_t halfWidth, const std::string& filterName,
                          std::uint64_t scale) {
    if (halfWidth > s_max_kernel_half_width) {
        throw std::invalid_argument(filterName + " scale too large: " + std::to_string(scale));
    }
}

void applySymmetricKernelInPlace(std::vector<double>& samples,
                                 const std::vector<double>& halfKernel,
                                 const EdgeOutput& edgeOutput) {
    const std::size_t n = samples.size();
    // The kernel must hold at least its centre weight, or h wraps round.
    const std::size_t h = halfKernel.size() - 1;
    const std::size_t headEnd = std::min(h, n);
    // With h = 2, n = 10 gives head 0..1, interior 2..7 and tail 8..9; n = 4 leaves no interior,
    // so the head takes 0..1 and the tail 2..3.
    const std::size_t interiorEnd = n > 2 * h ? n - h : headEnd;
    std::vector<double> head;
    std::vector<double> tail;
    for (std::size_t i = 0; i < headEnd; ++i) {
        head.push_back(edgeOutput(samples, i));
    }
    for (std::size_t i = interiorEnd; i < n; ++i) {
        tail.push_back(edgeOutput(samples, i));
    }

    // window holds the inputs [b - h, e + h) of the block [b, e); the outputs
    // go straight into the samples, which the next block no longer reads
    // except through window's overlap.
    std::vector<double> window;
    for (std::size_t b = headEnd; b < interiorEnd; b += s_block) {
        const std::size_t e = std::min(b + s_block, interiorEnd);
        if (window.empty()) {
            window.assign(samples.begin() + static_cast<std::ptrdiff_t>(b - h),
                          samples.begin() + static_cast<std::ptrdiff_t>(e + h));
        } else {
            // The last 2h entries are the inputs [b - h, b + h) of the new block. They must come
            // from window because samples before b already hold outputs.
            std::copy(window.end() - static_cast<std::ptrdiff_t>(2 * h), window.end(),
                      window.begin());
            window.resize(2 * h);
            window.insert(window.end(), samples.begin() + static_cast<std::ptrdiff_t>(b + h),
                          samples.begin() + static_cast<std::ptrdiff_t>(e + h));
        }
        correlateBlock(window.data(), e - b, halfKernel, samples.data() + b);
    }

    // Stored only now because the first block's window starts at sample 0 and the last one's
    // reaches n.
    std::copy(head.begin(), head.end(), samples.begin());
    std::copy(tail.begin(), tail.end(), samples.begin() + static_cast<std::ptrdiff_t>(interiorEnd));
}
