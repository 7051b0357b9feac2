/*
 * Derives the stop time, the time of a sample and the duration from the start time, sample time
 * and sample count that the virtual getters supply. Nothing is cached here, so a moved start time
 * shows at the next call. Product and sum are both checked, with one shared message, because
 * either can leave the range.
 */
#include "signalcore/model/BareDeviceStatus.h"

#include "signalcore/model/CheckedTime.h"

namespace {

const char* const s_out_of_range = "time of sample out of range";

}  // namespace

HighPrecisionTime BareDeviceStatus::getStopTime() const {
    return stopTimeOf(getStartTime(), getSampleTime(), getNsample());
}

HighPrecisionTime BareDeviceStatus::stopTimeOf(const HighPrecisionTime& startTime,
                                               const HighPrecisionTime& sampleTime,
                                               std::uint64_t nSample) {
    const HighPrecisionTime duration = checkedTimes(sampleTime, nSample, s_out_of_range);
    return checkedSum(startTime, duration, s_out_of_range);
}

HighPrecisionTime BareDeviceStatus::getTime(std::uint64_t index) const {
    // The index is not compared with the sample count: an index equal to the count gives the stop
    // time. With a start of 10 s and a sample time of 2 ms, index 500 gives 11 s.
    const HighPrecisionTime offset = checkedTimes(getSampleTime(), index, s_out_of_range);
    return checkedSum(getStartTime(), offset, s_out_of_range);
}

HighPrecisionTime BareDeviceStatus::getDuration() const {
    return checkedTimes(getSampleTime(), getNsample(), s_out_of_range);
}

bool BareDeviceStatus::operator==(const BareDeviceStatus& other) const {
    return getDevice().get() == other.getDevice().get() && getStartTime() == other.getStartTime() &&
           getNsample() == other.getNsample() && getSampleTime() == other.getSampleTime();
}

void BareDeviceStatus::offsetTime(const HighPrecisionTime& delta, bool forward) {
    setStartTime(forward ? getStartTime() + delta : getStartTime() - delta);
}
