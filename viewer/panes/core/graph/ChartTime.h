#pragma once

#include "platform/chronokit/HighPrecisionTime.h"

// The x value of an instant on the wave chart's time axis, and back.
//
// Seconds mode: seconds from the window's first time. Date-time mode: the
// chart's own date unit, seconds since 1970-01-01 00:00 of the clock at the
// display GMT offset (the instant's UTC seconds plus the offset), so that
// the chart, which labels its date axis in UTC, shows the display clock.
// The difference is taken in whole nanoseconds before it becomes a double,
// so nearby samples keep distinct x values (0.1 ms apart stay apart at
// today's dates) and x turns back into its instant within a microsecond.
class ChartTime {
public:
    static ChartTime secondsFrom(const HighPrecisionTime& first) { return ChartTime(first); }
    static ChartTime dateTime(int displayGmtOffsetSeconds) {
        return ChartTime(HighPrecisionTime::fromNanoseconds(
            -static_cast<std::int64_t>(displayGmtOffsetSeconds) * 1'000'000'000));
    }
    static ChartTime of(bool dateTimeMode, const HighPrecisionTime& first,
                        int displayGmtOffsetSeconds) {
        return dateTimeMode ? dateTime(displayGmtOffsetSeconds) : secondsFrom(first);
    }

    double x(const HighPrecisionTime& time) const { return (time - m_origin).toSeconds(); }
    HighPrecisionTime time(double x) const { return m_origin + HighPrecisionTime(x); }

    // The instant whose x is 0.
    const HighPrecisionTime& origin() const { return m_origin; }

private:
    explicit ChartTime(const HighPrecisionTime& origin) : m_origin(origin) {}

    HighPrecisionTime m_origin;
};
