#include "signalcore/filters/detectors/BTFrontDetector.h"

#include "commonkit/ProgressCallback.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The half-period difference at sample jp, its form chosen from the scanned
// sample j so that every index stays inside the record.
class HalfPeriodDifference {
public:
    HalfPeriodDifference(const std::vector<double>& x, std::int64_t h) : m_x(x), m_h(h) {}

    double at(std::int64_t j, std::int64_t jp) const {
        const auto n = static_cast<std::int64_t>(m_x.size());
        if (j < m_h) {
            return std::abs(x(jp) - x(jp + m_h)) / 2.0;
        }
        if (j + m_h + 3 < n) {
            return std::abs(x(jp - m_h) - 2.0 * x(jp) + x(jp + m_h)) / 4.0;
        }
        return std::abs(x(jp) - x(jp - m_h)) / 2.0;
    }

    // The jump score at j, when d(j + 2) and d(j + 3) both exceed d(j) by
    // more than half of it.
    std::optional<double> score(std::int64_t j) const {
        const double d0 = at(j, j);
        const double d2 = at(j, j + 2) - d0;
        const double d3 = at(j, j + 3) - d0;
        if (d2 > d0 / 2.0 && d3 > d0 / 2.0) {
            return d2 + d3;
        }
        return std::nullopt;
    }

private:
    double x(std::int64_t i) const { return m_x[static_cast<std::size_t>(i)]; }

    const std::vector<double>& m_x;
    std::int64_t m_h;
};

} // namespace

// The search moves a window of W samples on one sample at a time and stops
// at the first window holding a score above the threshold. Scores do not
// depend on the window, so one pass finds that window: it is the one that
// ends at the first good sample j* (or the first window, when j* lies in
// it), and the result is the best score from j* to that window's end.
FrontDetector::Result BTFrontDetector::detect(ProgressCallback& progress,
                                              const std::vector<double>& samples,
                                              std::uint64_t start, double threshold,
                                              std::uint64_t period) const {
    const std::uint64_t count = samples.size();
    const std::uint64_t halfPeriod = period / 2;
    if (start >= count || halfPeriod > count || 2 * halfPeriod + 3 > count) {
        return notFound();
    }
    if (threshold <= 0.0) {
        threshold = 0.2;
    }
    const auto n = static_cast<std::int64_t>(count);
    const auto h = static_cast<std::int64_t>(halfPeriod);
    const auto s = static_cast<std::int64_t>(start);
    const std::int64_t width = (s >= n - 3 - h && n - s > 3) ? n - 4 - s : h;
    const bool longRecord = count >= 8 * period;
    const std::int64_t firstWindow = longRecord ? std::max(s, h) : s;
    const std::int64_t windowsEnd = longRecord ? n - 3 - width - h : n - 3 - width;
    if (width == 0 || firstWindow >= windowsEnd) {
        return notFound();
    }

    const HalfPeriodDifference difference(samples, h);
    const std::int64_t lastScanned = windowsEnd + width - 2;
    std::optional<std::int64_t> scanEnd; // end of the window that holds the first good sample
    double best = threshold;
    std::int64_t bestIndex = 0;
    for (std::int64_t j = firstWindow; j <= (scanEnd ? *scanEnd : lastScanned); ++j) {
        if (progress.IsCancelled()) {
            return notFound();
        }
        const std::optional<double> score = difference.score(j);
        if (!score || *score <= best) {
            continue;
        }
        if (!scanEnd) {
            scanEnd = std::max(firstWindow + width - 1, j);
        }
        best = *score;
        bestIndex = j + 2;
    }
    if (!scanEnd) {
        return notFound();
    }
    return {static_cast<std::uint64_t>(bestIndex), best};
}
