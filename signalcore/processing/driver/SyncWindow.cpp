/*
 * Turns the times that one or two recordings cover, and the configured window, into
 * synchronisation settings and sample ranges. Both settings functions narrow their span through
 * one helper, and the sample range asks the same question of whether the window applies, so times
 * and samples follow one rule.
 */
#include "signalcore/processing/driver/SyncWindow.h"

#include "signalcore/model/BareDeviceStatus.h"

#include <algorithm>

namespace Processor::syncwindow {

namespace {

SyncOptions windowed(const Options& options, HighPrecisionTime start, HighPrecisionTime stop) {
    SyncOptions sync = options.sync;
    // Narrowing only ever shrinks the span. If the recordings or the window lie apart, the start
    // ends up after the stop and is handed on like that.
    if (windowApplies(options)) {
        start = std::max(start, options.sync.windowStart);
        stop = std::min(stop, options.sync.windowStop);
    }
    sync.windowStart = start;
    sync.windowStop = stop;
    return sync;
}

} // namespace

bool windowApplies(const Options& options) {
    return !options.ignoreSyncWindow && hasWindow(options.sync);
}

SyncOptions overlapOf(const Options& options, const BareDeviceStatus& v,
                      const BareDeviceStatus& i) {
    return windowed(options, std::max(v.getStartTime(), i.getStartTime()),
                    std::min(v.getStopTime(), i.getStopTime()));
}

SyncOptions spanOf(const Options& options, const BareDeviceStatus& v) {
    return windowed(options, v.getStartTime(), v.getStopTime());
}

SampleRange sampleRangeOf(const Options& options, const BareDeviceStatus& status) {
    const std::uint64_t n = status.getNsample();
    SampleRange range{0, n};
    if (!windowApplies(options))
        return range;
    const HighPrecisionTime& start = status.getStartTime();
    const HighPrecisionTime& dt = status.getSampleTime();
    // The index of a window end, held to the samples of the recording: a
    // window that misses the recording leaves an empty range.
    const auto indexOf = [&](const HighPrecisionTime& t) {
        const std::int64_t index = (t - start) / dt;
        // Negative indices must become 0 before the cast, as -5 made unsigned would be huge and
        // end up as n. With n = 1000, -5 gives 0 and 1200 gives 1000.
        return std::min<std::uint64_t>(static_cast<std::uint64_t>(std::max<std::int64_t>(index, 0)),
                                       n);
    };
    if (options.sync.windowStart > start)
        range.first = indexOf(options.sync.windowStart);
    if (options.sync.windowStop < status.getStopTime())
        range.end = indexOf(options.sync.windowStop);
    return range;
}

} // namespace Processor::syncwindow
