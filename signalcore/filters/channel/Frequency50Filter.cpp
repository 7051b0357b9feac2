/*
 * Derives the half-width from the channel's sample time once, at construction, then applies the
 * centred mean with it.
 */
#include "signalcore/filters/channel/Frequency50Filter.h"

#include "signalcore/filters/CentredMean.h"
#include "signalcore/model/IV_Channel.h"

#include <stdexcept>

namespace {

std::uint64_t samplesIn20Ms(const IV_Channel& channel) {
    const std::shared_ptr<DeviceStatus> status = channel.getDeviceStatus();
    if (!status) {
        throw std::invalid_argument("Frequency50Filter needs a channel with a device status");
    }
    const HighPrecisionTime& sampleTime = status->getSampleTime();
    // Checked first because the sample time is the divisor below.
    if (sampleTime <= HighPrecisionTime()) {
        throw std::invalid_argument("Frequency50Filter needs a positive sample time");
    }
    // A sample time of 1 ms gives 20, hence full windows of 41 samples.
    return static_cast<std::uint64_t>(HighPrecisionTime(0, 20'000'000) / sampleTime);
}

} // namespace

Frequency50Filter::Frequency50Filter(IV_Channel& channel) : m_half_width(samplesIn20Ms(channel)) {}

void Frequency50Filter::executeInPlace(std::vector<double>& samples) const {
    centredMeanInPlace(samples, m_half_width);
}
