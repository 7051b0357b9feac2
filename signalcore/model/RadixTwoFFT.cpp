/*
 * Turns real samples into a complex spectrum and back with an in-place radix-2 FFT, through two
 * entry points that differ in twiddle update and buffer handling. Direction 1 pads with zeros to a
 * power of two, transforms with the positive exponent and divides by n. Any other direction
 * conjugates the spectrum, runs the same transform and keeps the real parts. The scaling is on the
 * forward side alone, so a round trip restores the samples up to rounding.
 */
#include <bit>
#include <cmath>
#include <numbers>
#include <utility>

#include "signalcore/model/SignalTools.h"

namespace {

using Complex = std::complex<double>;

// How the twiddle factor moves from e^(i m theta) to e^(i (m + 1) theta).
enum class TwiddleUpdate {
    Recurrence,  // w += w (-2 sin^2(theta / 2) + i sin theta)
    Product,     // w *= cos theta + i sin theta
};

void bitReverse(Complex* values, std::uint64_t n) {
    // j is i with its bits reversed, stepped by a carry that runs from the top bit down. For n =
    // 8, i = 1 gives 4 and i = 3 gives 6. Swapping only when i < j keeps a pair from being swapped
    // back.
    for (std::uint64_t i = 1, j = 0; i < n; ++i) {
        std::uint64_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(values[i], values[j]);
    }
}

// In place: values[j] <- sum_k values[k] e^(+2 pi i j k / n), n a power of two.
void radixTwoTransform(Complex* values, std::uint64_t n, TwiddleUpdate update) {
    bitReverse(values, n);
    for (std::uint64_t length = 2; length <= n; length <<= 1) {
        const std::uint64_t half = length / 2;
        const double theta = 2.0 * std::numbers::pi / static_cast<double>(length);
        // 2 sin^2(theta / 2) equals 1 - cos theta without subtracting two nearly equal numbers,
        // which would lose digits at small angles.
        const double sinHalf = std::sin(theta / 2.0);
        const Complex increment = update == TwiddleUpdate::Recurrence
                                      ? Complex(-2.0 * sinHalf * sinHalf, std::sin(theta))
                                      : Complex(std::cos(theta), std::sin(theta));
        Complex w = 1.0;
        for (std::uint64_t m = 0; m < half; ++m) {
            for (std::uint64_t j = m; j < n; j += length) {
                const Complex t = w * values[j + half];
                values[j + half] = values[j] - t;
                values[j] += t;
            }
            w = update == TwiddleUpdate::Recurrence ? w + w * increment : w * increment;
        }
    }
}

void conjugate(Complex* values, std::uint64_t n) {
    for (std::uint64_t i = 0; i < n; ++i)
        values[i] = std::conj(values[i]);
}

void scaleDown(Complex* values, std::uint64_t n) {
    const double factor = 1.0 / static_cast<double>(n);
    for (std::uint64_t i = 0; i < n; ++i)
        values[i] *= factor;
}

}  // namespace

int BTComplexFFT(std::complex<double>* buffer, double* data, unsigned long count, int direction) {
    if (count == 0)
        return 0;
    // Both branches work on n entries, so the buffer must hold n, not count: 5 samples need 8.
    const std::uint64_t n = std::bit_ceil(static_cast<std::uint64_t>(count));
    if (direction == 1) {
        for (std::uint64_t i = 0; i < n; ++i)
            buffer[i] = i < count ? Complex(data[i], 0.0) : Complex();
        radixTwoTransform(buffer, n, TwiddleUpdate::Recurrence);
        scaleDown(buffer, n);
    } else {
        // The inverse works in the caller's buffer, so the spectrum is overwritten.
        conjugate(buffer, n);
        radixTwoTransform(buffer, n, TwiddleUpdate::Recurrence);
        for (unsigned long i = 0; i < count; ++i)
            data[i] = buffer[i].real();
    }
    return static_cast<int>(n);
}

std::uint64_t SBComplexFFT(std::vector<std::complex<double>>& spectrum, std::vector<double>& data, int direction) {
    if (direction == 1) {
        if (data.empty()) {
            spectrum.clear();
            return 0;
        }
        const std::uint64_t n = std::bit_ceil(data.size());
        spectrum.assign(n, Complex());
        std::copy(data.begin(), data.end(), spectrum.begin());
        radixTwoTransform(spectrum.data(), n, TwiddleUpdate::Product);
        scaleDown(spectrum.data(), n);
        return n;
    }
    if (spectrum.empty()) {
        data.clear();
        return 0;
    }
    const std::uint64_t n = std::bit_ceil(spectrum.size());
    spectrum.resize(n);
    conjugate(spectrum.data(), n);
    radixTwoTransform(spectrum.data(), n, TwiddleUpdate::Product);
    // The output keeps the padded length: 5 original samples come back as 8 values, the last 3
    // about zero.
    data.resize(n);
    for (std::uint64_t i = 0; i < n; ++i)
        data[i] = spectrum[i].real();
    return n;
}
