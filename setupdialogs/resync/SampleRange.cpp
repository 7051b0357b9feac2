#include "setupdialogs/resync/SampleRange.h"

#include <limits>

namespace om_utils {

namespace {

// The index at `position`, truncated toward zero; a position that is not
// above 0 (NaN included) is 0, one at or beyond `count` is `count`.
std::uint64_t firstIndexAt(double position, std::uint64_t count) {
    if (!(position > 0.0))
        return 0;
    if (position >= static_cast<double>(count))
        return count;
    return static_cast<std::uint64_t>(position);
}

// The end index at `position`, truncated toward zero; a position below 0,
// beyond `count` or NaN is `count`.
std::uint64_t endIndexAt(double position, std::uint64_t count) {
    if (!(position >= 0.0 && position < static_cast<double>(count)))
        return count;
    return static_cast<std::uint64_t>(position);
}

} // namespace

SampleRange sampleRange(const ChannelSpan& span, const TimeWindow& window,
                        const std::function<double()>& halfPeriodSamples) {
    const std::uint64_t n = span.sampleCount;
    const double duration = span.relativeEnd - span.relativeStart;
    if (!window.isUsed() || n < 2 || !(duration > 0.0))
        return {0, n};
    const double count = static_cast<double>(n);
    double first = (window.start - span.relativeStart) * count / duration;
    double end = (window.end - span.relativeStart) * count / duration;
    constexpr double smallest = std::numeric_limits<double>::min();
    if (first >= smallest || (end >= smallest && end <= count)) {
        const double widening = halfPeriodSamples();
        first -= widening;
        end += widening;
    }
    return {firstIndexAt(first, n), endIndexAt(end, n)};
}

} // namespace om_utils
