/*
 * Slides a wavelet kernel along the samples and looks for a strong negative and a strong positive
 * response close together, with the front midway between them. The responses of the first period
 * are computed and stored first, because their largest magnitude sets the limit; they are then fed
 * in order to the pair tracker. Later responses go to the same tracker as they are computed, so a
 * pair may straddle the two parts.
 */
#include "signalcore/filters/detectors/MexicanHatFrontDetector.h"

#include "commonkit/ProgressCallback.h"
#include "signalcore/filters/detectors/LocalPeriodMean.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// The latest positions of a response beyond -T and beyond +T, and the
// front that a close pair of them marks.
class ExtremePair {
public:
    ExtremePair(const std::vector<double>& x, std::uint64_t halfKernel, std::uint64_t period,
                double limit)
        : m_x(x), m_m(halfKernel), m_period(period), m_limit(limit) {}

    // Records the response at a position (at least M) and tests the pair.
    std::optional<FrontDetector::Result> add(std::uint64_t position, double response) {
        // detect() passes a limit that is not negative, so one response cannot set both positions.
        if (response < -m_limit) {
            m_negative = position;
        }
        if (response > m_limit) {
            m_positive = position;
        }
        if (m_negative == s_none || m_positive == s_none) {
            return std::nullopt;
        }
        const std::uint64_t lo = std::min(m_negative, m_positive);
        const std::uint64_t hi = std::max(m_negative, m_positive);
        // A pair must lie within one kernel length. The positions of a failed pair are kept, so a
        // later extreme can still match the other one.
        if (hi - lo >= 2 * m_m + 1) {
            return std::nullopt;
        }
        // A response at i is centred on sample i - M, hence the shift. With M = 4, extremes at 100
        // and 106 are 6 apart, under the 9 required, and give front 103 - 4 = 99.
        const std::uint64_t front = (lo + hi) / 2 - m_m;
        const double level = localPeriodMean(m_x, front, m_period);
        // The sample under the earlier extreme must be nearer the level, so that the signal is
        // leaving it and not coming back.
        if (std::abs(m_x[lo - m_m] - level) < std::abs(m_x[hi - m_m] - level)) {
            return FrontDetector::Result{front, m_x[front] - level};
        }
        return std::nullopt;
    }

private:
    const std::vector<double>& m_x;
    std::uint64_t m_m;
    std::uint64_t m_period;
    double m_limit;
    static constexpr std::uint64_t s_none = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t m_negative = s_none;
    std::uint64_t m_positive = s_none;
};

// sum over m = 0 .. K-1 of x[i - m] kernel[m], for i >= K - 1.
double response(const std::vector<double>& x, std::uint64_t i, const std::vector<double>& kernel) {
    double sum = 0.0;
    for (std::size_t m = 0; m < kernel.size(); ++m) {
        sum += x[i - m] * kernel[m];
    }
    return sum;
}

} // namespace

FrontDetector::Result MexicanHatFrontDetector::detect(ProgressCallback& progress,
                                                      const std::vector<double>& samples,
                                                      std::uint64_t start, double threshold,
                                                      std::uint64_t period) const {
    const std::uint64_t n = samples.size();
    const std::uint64_t m = period / 16;
    // The first response needs K = 2M + 1 samples, so a kernel as long as the
    // record finds nothing.
    if (start >= n || m == 0 || m >= n / 2) {
        return notFound();
    }
    // The kernel ends at t = 5, where the weight has faded to about -0.0001 against 1 at the
    // centre.
    const double sigma = static_cast<double>(m) / 5.0;
    std::vector<double> kernel(2 * m + 1);
    for (std::uint64_t i = 0; i <= m; ++i) {
        if (progress.IsCancelled()) {
            return notFound();
        }
        const double t = static_cast<double>(i) / sigma;
        kernel[m + i] = kernel[m - i] = std::exp(-t * t / 2.0) * (1.0 - t * t);
    }

    // Starting at 2M + 1 or later keeps first + k - j from going below the record's start.
    const std::uint64_t first = std::max<std::uint64_t>(start, kernel.size());
    const std::uint64_t computed = first < n ? std::min(period, n - first) : 0;
    std::vector<double> responses(computed);
    for (std::uint64_t k = 0; k < computed; ++k) {
        double sum = 0.0;
        for (std::size_t j = 0; j < kernel.size(); ++j) {
            if (progress.IsCancelled()) {
                return notFound();
            }
            sum += samples[first + k - j] * kernel[j];
        }
        responses[k] = sum;
    }
    double largest = 0.0;
    for (const double r : responses) {
        largest = std::max(largest, std::abs(r));
    }
    ExtremePair extremes(samples, m, period, std::max(0.5 * largest, threshold));

    for (std::uint64_t k = 0; k < computed; ++k) {
        if (progress.IsCancelled()) {
            return notFound();
        }
        if (const auto front = extremes.add(first + k, responses[k])) {
            return *front;
        }
    }
    // Starts past the record, and does nothing, when the first period was cut short.
    for (std::uint64_t i = first + period; i < n; ++i) {
        if (progress.IsCancelled()) {
            return notFound();
        }
        if (const auto front = extremes.add(i, response(samples, i, kernel))) {
            return *front;
        }
    }
    return notFound();
}
