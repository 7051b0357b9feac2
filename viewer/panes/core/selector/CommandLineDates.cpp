#include "viewer/panes/core/selector/CommandLineDates.h"

#include <cstdint>
#include <stdexcept>

namespace {

// A date in days carries about a microsecond of rounding error: the instant
// it names is the nearest millisecond, not a time just before it.
HighPrecisionTime nearestMillisecond(const HighPrecisionTime& time) {
    constexpr std::int64_t millisecond = 1'000'000;
    std::int64_t count = time.toNanoseconds() / millisecond;
    std::int64_t rest = time.toNanoseconds() % millisecond;
    if (rest < 0) {
        rest += millisecond;
        --count;
    }
    if (rest >= millisecond / 2)
        ++count;
    return HighPrecisionTime::fromNanoseconds(count * millisecond);
}

} // namespace

HighPrecisionTime commandLineStartTime(double serialDate, int gmtOffset,
                                       const std::string& zeroMessage) {
    if (serialDate == 0.0)
        throw std::runtime_error(zeroMessage);
    HighPrecisionTime time = nearestMillisecond(HighPrecisionTime::convertDateTime(serialDate));
    time.addSeconds(-gmtOffset);
    return time;
}

bool sameSecond(const HighPrecisionTime& a, const HighPrecisionTime& b) {
    return a.getDateTime(0, 0) == b.getDateTime(0, 0);
}
