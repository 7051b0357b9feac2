#pragma once

#include "platform/chronokit/HighPrecisionTime.h"

#include <cstdint>

class BareDeviceStatus;

// The positions [begin, end) of a channel's samples that a time window shows.
struct SampleWindow {
    std::uint64_t begin = 0;
    std::uint64_t end = 0;

    std::uint64_t size() const { return end - begin; }
};

// The instants of a start's samples, start time + index x sampling period,
// computed without asking the start for every sample.
class SampleClock {
public:
    // Throws std::overflow_error when the last sample's instant does not fit
    // in a time, so that every instant of the start can be computed.
    explicit SampleClock(const BareDeviceStatus& status);
    SampleClock(const HighPrecisionTime& start, const HighPrecisionTime& period,
                std::uint64_t sampleCount);

    std::uint64_t sampleCount() const { return m_count; }
    const HighPrecisionTime& period() const { return m_period; }

    // Valid for an index below the sample count.
    HighPrecisionTime time(std::uint64_t index) const {
        return HighPrecisionTime::fromNanoseconds(m_start_ns +
                                                  static_cast<std::int64_t>(index) * m_period_ns);
    }

    // The samples among the first `count` (at most the sample count) from
    // the first one not earlier than `first` up to the last one of the run
    // not later than `end`.
    SampleWindow window(std::uint64_t count, const HighPrecisionTime& first,
                        const HighPrecisionTime& end) const;

private:
    std::int64_t m_start_ns;
    std::int64_t m_period_ns;
    HighPrecisionTime m_period;
    std::uint64_t m_count;
};
