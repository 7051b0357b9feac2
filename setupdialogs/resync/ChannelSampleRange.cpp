/*
 * Reduces a channel to its sample count and its first and last sample times, and leaves the range
 * arithmetic to sampleRange. The half period is passed as a callback, so the spectrum is needed
 * only when the window cuts the range and no injection is given.
 */
#include "setupdialogs/resync/ChannelSampleRange.h"

#include "signalcore/model/BareDeviceStatus.h"
#include "signalcore/model/IV_Channel.h"
#include "signalcore/model/InjectionData.h"
#include "signalcore/model/InjectionFrequencyList.h"

#include <memory>

namespace om_utils {

namespace {

ChannelSpan spanOf(const BareDeviceStatus& status, double referenceSeconds) {
    const std::uint64_t n = status.getNsample();
    const double start = status.getTime(0).toSeconds() - referenceSeconds;
    // With no samples, n - 1 would wrap round to a huge index. Equal start and end give a zero
    // duration, for which sampleRange returns the whole, empty channel.
    const double end = n == 0 ? start : status.getTime(n - 1).toSeconds() - referenceSeconds;
    return {n, start, end};
}

double halfPeriodSamples(IV_Channel& channel, const BareDeviceStatus& status,
                         const InjectionData* injection) {
    const HighPrecisionTime& sampleTime = status.getSampleTime();
    // A period of 2 s sampled every 0.01 s gives 2 / 0.02 = 100 samples.
    if (injection)
        return injection->getPeriod().toSeconds() / (2.0 * sampleTime.toSeconds());
    const HighPrecisionTime period =
        InjectionFrequencyList::computeInjectionPeriod(channel.getFFT(), status.getDuration());
    return static_cast<double>(period / (sampleTime * 2));
}

} // namespace

SampleRange channelSampleRange(IV_Channel& channel, const TimeWindow& window,
                               double referenceSeconds, const InjectionData* injection) {
    const std::shared_ptr<BareDeviceStatus> status = channel.getBareDeviceStatus();
    return sampleRange(spanOf(*status, referenceSeconds), window,
                       [&] { return halfPeriodSamples(channel, *status, injection); });
}

} // namespace om_utils
