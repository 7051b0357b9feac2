/*
 * Runs two exponential averages over the samples and reports the first position where their gap is
 * wide enough and the slow one lies nearer the local level. The first period is averaged in full
 * before any position is tested, since its largest gap sets the limit; its states are kept and
 * then tested in order. The search then goes on sample by sample from the last of those states.
 */
#include "signalcore/filters/detectors/ExpAvgFrontDetector.h"

#include "commonkit/ProgressCallback.h"
#include "signalcore/filters/detectors/LocalPeriodMean.h"

#include <algorithm>
#include <cmath>

namespace {

struct Averages {
    double fast;
    double slow;

    // A step from 0 to 1 on settled averages moves fast to 0.25 and slow to 0.0625, a gap of
    // 0.1875 at the first sample.
    void add(double x) {
        fast = (1.0 - ExpAvgFrontDetector::s_fast_weight) * fast +
               ExpAvgFrontDetector::s_fast_weight * x;
        slow = (1.0 - ExpAvgFrontDetector::s_slow_weight) * slow +
               ExpAvgFrontDetector::s_slow_weight * x;
    }
    double gap() const { return std::abs(fast - slow); }
    // A front, not the tail of one: the slow average is nearer the level.
    bool slowNearer(double level) const { return std::abs(slow - level) < std::abs(fast - level); }
};

} // namespace

FrontDetector::Result ExpAvgFrontDetector::detect(ProgressCallback& progress,
                                                  const std::vector<double>& samples,
                                                  std::uint64_t start, double threshold,
                                                  std::uint64_t period) const {
    const std::uint64_t n = samples.size();
    if (start >= n || period < 2) {
        return notFound();
    }
    // The first period, as far as the record reaches; later entries would
    // stay zero and can never pass the threshold.
    const std::uint64_t primed = std::min(period, n - start);
    std::vector<Averages> first(primed, Averages{0.0, 0.0});
    // Both averages start equal, so the start sample itself has gap 0 and is never reported.
    Averages averages{samples[start], samples[start]};
    double largestGap = 0.0;
    for (std::uint64_t k = 1; k < primed; ++k) {
        averages.add(samples[start + k]);
        first[k] = averages;
        largestGap = std::max(largestGap, averages.gap());
    }
    // Not below 0 even for a negative threshold; a largest gap of 0.8 with threshold 0.3 gives
    // 0.4.
    const double limit = std::max(0.5 * largestGap, threshold);

    for (std::uint64_t k = 0; k < primed; ++k) {
        if (progress.IsCancelled()) {
            return notFound();
        }
        if (first[k].gap() > limit &&
            first[k].slowNearer(localPeriodMean(samples, start + k, period))) {
            return {start + k, first[k].gap()};
        }
    }
    for (std::uint64_t i = start + primed; i < n; ++i) {
        if (progress.IsCancelled()) {
            return notFound();
        }
        averages.add(samples[i]);
        if (averages.gap() > limit && averages.slowNearer(localPeriodMean(samples, i, period))) {
            return {i, averages.gap()};
        }
    }
    return notFound();
}
