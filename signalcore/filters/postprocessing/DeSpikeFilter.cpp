/*
 * Replaces outliers in the steady stretches of each stack and adds up how much it changed.
 * executeInPlace turns the period and the V end into index ranges through segmentOf, then hands
 * each range to despikeSegment. That method takes its median and threshold from a copy of the
 * range before it writes anything, so replacements don't shift the limits of their own segment.
 * The helpers order values with sampleLess throughout.
 */
#include "signalcore/filters/postprocessing/DeSpikeFilter.h"

#include "signalcore/filters/SampleOrder.h"
#include "signalcore/model/InjectionData.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Half-open index range [begin, end) into the record.
struct Segment {
    std::size_t begin;
    std::size_t end;
};

// The samples from `offset` after the stack start to `until` after it,
// each end moved `guard` samples away from its switch, clipped to the
// record. Empty when the guards meet.
Segment segmentOf(std::size_t start, std::uint64_t offset, std::uint64_t until, std::uint64_t guard,
                  std::size_t n) {
    // start < n, and n is a vector size, so the sums below cannot overflow.
    const std::uint64_t begin = start + offset + guard;
    // The test keeps the unsigned difference from wrapping; an end of 0 makes the segment empty.
    // With start 100, offset 100, until 200, guard 10 and n 1000 the result is [210, 290).
    const std::uint64_t end = until > guard ? start + (until - guard) : 0;
    const std::size_t clippedEnd = static_cast<std::size_t>(std::min<std::uint64_t>(end, n));
    // Clipping to clippedEnd rather than n ensures begin <= end, so guards that meet give an empty
    // range and not a reversed one.
    const std::size_t clippedBegin =
        static_cast<std::size_t>(std::min<std::uint64_t>(begin, clippedEnd));
    return {clippedBegin, clippedEnd};
}

// Needs a non-empty vector and reorders it. For an even count it picks the upper of the two middle
// values: index 2 of 4 in sorted order.
double upperMiddle(std::vector<double>& values) {
    const auto mid = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), mid, values.end(), sampleLess);
    return *mid;
}

// Takes its argument by value because upperMiddle reorders it. For {4, 1, 3, 2} the upper middle
// is 3, the lower 2, and the result 2.5.
double middle(std::vector<double> values) {
    const double upper = upperMiddle(values);
    if (values.size() % 2 == 1) {
        return upper;
    }
    // After nth_element the lower middle value is the largest of the lower half.
    const auto mid = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    return (*std::max_element(values.begin(), mid, sampleLess) + upper) / 2.0;
}

} // namespace

double DeSpikeFilter::executeInPlace(std::vector<double>& samples, const InjectionData& injection,
                                     const HighPrecisionTime& sampleTime,
                                     const std::vector<std::uint64_t>& stackFronts) const {
    const InjectionType type = injection.getInjectionType();
    const std::shared_ptr<InjectionPeriodData> periodData = injection.getPeriodData();
    if ((type != InjectionType::RhoOnly && type != InjectionType::RhoAndIP) || !periodData) {
        return 0.0;
    }
    const std::uint64_t v = periodData->getVEnd(sampleTime);
    const std::uint64_t period = injection.getPeriod(sampleTime);
    // The shifts round down: a period of 10 gives half 5 and quarter 2.
    const std::uint64_t half = period >> 1;
    const std::uint64_t quarter = period >> 2;
    const std::size_t n = samples.size();

    double total = 0.0;
    for (const std::uint64_t start : stackFronts) {
        // Must come before segmentOf, which relies on start < n.
        if (start >= n) {
            continue;
        }
        const auto s = static_cast<std::size_t>(start);
        if (type == InjectionType::RhoOnly) {
            const Segment segment = segmentOf(s, 0, half, v, n);
            total += despikeSegment(samples, segment.begin, segment.end);
        } else {
            const Segment on = segmentOf(s, 0, quarter, v, n);
            total += despikeSegment(samples, on.begin, on.end);
            const Segment off = segmentOf(s, quarter, half, v, n);
            total += despikeSegment(samples, off.begin, off.end);
        }
    }
    return total;
}

// An empty range returns here, before middle and upperMiddle would dereference the end of an empty
// vector.
double DeSpikeFilter::despikeSegment(std::vector<double>& samples, std::size_t begin,
                                     std::size_t end) const {
    if (begin >= end) {
        return 0.0;
    }
    std::vector<double> values(samples.begin() + static_cast<std::ptrdiff_t>(begin),
                               samples.begin() + static_cast<std::ptrdiff_t>(end));
    const double median = middle(values);
    // The copy is reused for the absolute deviations; their order no longer matches the samples,
    // which doesn't matter for a median.
    for (double& value : values) {
        value = std::abs(value - median);
    }
    // The deviation's median is the upper middle value, without the averaging used for the
    // segment's median. If more than half of the samples equal the median, the threshold is 0 and
    // every sample that differs from it counts as a spike.
    const double threshold = static_cast<double>(getScale()) * s_kappa * upperMiddle(values);
    const auto isSpike = [&](std::size_t i) { return std::abs(samples[i] - median) > threshold; };

    double total = 0.0;
    std::size_t i = begin;
    while (i < end) {
        if (!isSpike(i)) {
            ++i;
            continue;
        }
        std::size_t runEnd = i;
        while (runEnd < end && isSpike(runEnd)) {
            ++runEnd;
        }
        // A run that reaches the segment's end gets no right neighbour, even if the record goes
        // on, because the samples there lie outside the steady part.
        const std::optional<double> after =
            runEnd < end ? std::optional<double>(samples[runEnd]) : std::nullopt;
        // A run at the very first sample of the record has nothing before
        // it: it takes the good value after it, or stays when there is none.
        const std::optional<double> before = i > 0 ? std::optional<double>(samples[i - 1]) : after;
        if (before) {
            const double a = *before;
            const double b = after.value_or(a);
            // One step more than the run's length, so that neither neighbour is repeated. A run of
            // 3 between 2 and 10 has 4 steps and becomes 4, 6, 8.
            const double steps = static_cast<double>(runEnd - i + 1);
            for (std::size_t j = i; j < runEnd; ++j) {
                const double replacement = a + static_cast<double>(j - i + 1) * (b - a) / steps;
                // The change has to be measured before the old sample is overwritten.
                total += std::abs(samples[j] - replacement);
                samples[j] = replacement;
            }
        }
        i = runEnd;
    }
    return total;
}
