#pragma once

#include <cstdint>
#include <functional>

namespace om_utils {

// The time window the user placed, in seconds from the reference time. It
// is used only when asked for and when one of its bounds is not 0.
struct TimeWindow {
    bool requested = false;
    double start = 0.0;
    double end = 0.0;

    bool isUsed() const { return requested && (start != 0.0 || end != 0.0); }
};

// The samples of one channel's start: how many, and the times of the first
// and of the last sample in seconds from the reference time.
struct ChannelSpan {
    std::uint64_t sampleCount = 0;
    double relativeStart = 0.0;
    double relativeEnd = 0.0;
};

// The samples [first, end) a synchronisation uses.
struct SampleRange {
    std::uint64_t first = 0;
    std::uint64_t end = 0;

    bool operator==(const SampleRange&) const = default;
};

// The samples of the channel that the window covers, found by scaling the
// window bounds over the span of the samples. A range that the window cuts
// is widened by half an injection period on each side (`halfPeriodSamples`,
// asked only then) and clamped to the channel: first to 0, and an end
// before 0 or beyond the channel to the sample count. Without a window, or
// for a channel of fewer than two samples (no span to scale over), the
// whole channel. A first index beyond the channel is the sample count.
SampleRange sampleRange(const ChannelSpan& span, const TimeWindow& window,
                        const std::function<double()>& halfPeriodSamples);

} // namespace om_utils
