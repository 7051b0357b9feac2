/*
 * Convolves a record with a symmetric kernel, mapping positions beyond either end back into the
 * record.
 */
#include "signalcore/filters/smoothing/ConvolutionSmoothingFilter.h"

#include "signalcore/filters/smoothing/SymmetricKernel.h"

namespace {

// The two ends mirror differently. With n = 5, position -2 maps to 2, while 5 maps to 4 and 6 to
// 3. Positions too far out for one reflection are clamped, so the index stays valid for n >= 1.
std::size_t mirrored(std::ptrdiff_t position, std::size_t n) {
    const auto last = static_cast<std::ptrdiff_t>(n) - 1;
    if (position < 0) {
        return static_cast<std::size_t>(-position <= last ? -position : last);
    }
    if (position > last) {
        const std::ptrdiff_t reflected = static_cast<std::ptrdiff_t>(n) - (position - last);
        return static_cast<std::size_t>(reflected >= 0 ? reflected : 0);
    }
    return static_cast<std::size_t>(position);
}

} // namespace

void convolveMirroredInPlace(std::vector<double>& samples,
                             const std::vector<double>& coefficients) {
    if (samples.empty() || coefficients.size() < 2) {
        return;
    }
    const std::size_t m = coefficients.size() / 2;
    // The centre coefficient and those after it: for 5 coefficients m is 2 and this holds the last
    // 3.
    const std::vector<double> half(coefficients.begin() + static_cast<std::ptrdiff_t>(m),
                                   coefficients.end());
    applySymmetricKernelInPlace(
        samples, half, [&coefficients, m](const std::vector<double>& inputs, std::size_t i) {
            double sum = 0.0;
            for (std::size_t k = 0; k < coefficients.size(); ++k) {
                // Subtracted as signed values, since i + k may be smaller than m.
                const std::ptrdiff_t position =
                    static_cast<std::ptrdiff_t>(i + k) - static_cast<std::ptrdiff_t>(m);
                sum += coefficients[k] * inputs[mirrored(position, inputs.size())];
            }
            return sum;
        });
}
