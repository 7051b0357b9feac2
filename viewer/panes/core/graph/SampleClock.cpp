#include "viewer/panes/core/graph/SampleClock.h"

#include "signalcore/model/BareDeviceStatus.h"

#include <algorithm>

namespace {

__extension__ typedef __int128 Wide;

// The smallest index whose instant is at or after `time`, for a positive
// period; may lie beyond the samples.
Wide firstIndexFrom(Wide start, Wide period, Wide time) {
    if (time <= start) {
        return 0;
    }
    return (time - start + period - 1) / period;
}

// One past the largest index whose instant is at or before `time`, for a
// positive period.
Wide endIndexUpTo(Wide start, Wide period, Wide time) {
    if (time < start) {
        return 0;
    }
    return (time - start) / period + 1;
}

} // namespace

SampleClock::SampleClock(const BareDeviceStatus& status)
    : SampleClock(status.getStartTime(), status.getSampleTime(), status.getNsample()) {
    if (m_count > 0) {
        (void)status.getTime(m_count - 1);
    }
}

SampleClock::SampleClock(const HighPrecisionTime& start, const HighPrecisionTime& period,
                         std::uint64_t sampleCount)
    : m_start_ns(start.toNanoseconds()), m_period_ns(period.toNanoseconds()), m_period(period),
      m_count(sampleCount) {}

SampleWindow SampleClock::window(std::uint64_t count, const HighPrecisionTime& first,
                                 const HighPrecisionTime& end) const {
    count = std::min(count, m_count);
    const Wide start = m_start_ns;
    if (m_period_ns <= 0) {
        // Instants that never increase: the run is all or nothing.
        const std::uint64_t begin = start >= first.toNanoseconds() ? 0 : count;
        return {begin, start <= end.toNanoseconds() ? count : begin};
    }
    const Wide limit = count;
    const Wide begin = std::min(limit, firstIndexFrom(start, m_period_ns, first.toNanoseconds()));
    const Wide stop =
        std::clamp(endIndexUpTo(start, m_period_ns, end.toNanoseconds()), begin, limit);
    return {static_cast<std::uint64_t>(begin), static_cast<std::uint64_t>(stop)};
}
