#include "signalcore/model/BareDeviceStatus.h"

#include <limits>
#include <stdexcept>

namespace {

// period x count, refusing what a signed 64-bit nanosecond count cannot hold.
HighPrecisionTime timesCount(const HighPrecisionTime& period, std::uint64_t count) {
    std::int64_t product = 0;
    if (count > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) ||
        __builtin_mul_overflow(period.toNanoseconds(), static_cast<std::int64_t>(count), &product))
        throw std::overflow_error("time of sample out of range");
    return HighPrecisionTime::fromNanoseconds(product);
}

HighPrecisionTime checkedSum(const HighPrecisionTime& a, const HighPrecisionTime& b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a.toNanoseconds(), b.toNanoseconds(), &sum))
        throw std::overflow_error("time of sample out of range");
    return HighPrecisionTime::fromNanoseconds(sum);
}

}  // namespace

HighPrecisionTime BareDeviceStatus::getStopTime() const {
    return checkedSum(getStartTime(), timesCount(getSampleTime(), getNsample()));
}

HighPrecisionTime BareDeviceStatus::getTime(std::uint64_t index) const {
    return checkedSum(getStartTime(), timesCount(getSampleTime(), index));
}

HighPrecisionTime BareDeviceStatus::getDuration() const {
    return timesCount(getSampleTime(), getNsample());
}

bool BareDeviceStatus::operator==(const BareDeviceStatus& other) const {
    return getDevice().get() == other.getDevice().get() && getStartTime() == other.getStartTime() &&
           getNsample() == other.getNsample() && getSampleTime() == other.getSampleTime();
}

void BareDeviceStatus::offsetTime(const HighPrecisionTime& delta, bool forward) {
    setStartTime(forward ? getStartTime() + delta : getStartTime() - delta);
}
