#include "signalcore/processing/IV_SynchronizedStart.h"

#include "signalcore/model/BareDeviceStatus.h"
#include "signalcore/model/CheckedAccess.h"
#include "signalcore/model/CheckedTime.h"

#include <algorithm>
#include <stdexcept>

namespace {

const char* const s_sample_overflow = "stack stop sample out of range";
const char* const s_time_overflow = "stack time out of range";

std::uint64_t firstEntry(const std::vector<std::uint64_t>& samples) {
    return checkedAt(samples, 0);
}

std::uint64_t lastEntry(const std::vector<std::uint64_t>& samples) {
    if (samples.empty())
        throw std::out_of_range("invalid vector subscript");
    return samples.back();
}

std::uint64_t onePeriodAfter(std::uint64_t sample, std::uint64_t period) {
    std::uint64_t stop = 0;
    if (__builtin_add_overflow(sample, period, &stop))
        throw std::overflow_error(s_sample_overflow);
    return stop;
}

// The time of `sample`, counted from the first entry whose time is `start`.
HighPrecisionTime timeOf(std::uint64_t sample, const std::vector<std::uint64_t>& samples,
                         const HighPrecisionTime& start, const HighPrecisionTime& sampleTime) {
    const std::uint64_t first = firstEntry(samples);
    if (sample < first)
        throw std::logic_error("stack sample before the first stack");
    return checkedSum(start, checkedTimes(sampleTime, sample - first, s_time_overflow),
                      s_time_overflow);
}

} // namespace

IV_SynchronizedStart::IV_SynchronizedStart(Fields fields) : m_fields(std::move(fields)) {}

IV_SynchronizedStart& IV_SynchronizedStart::operator=(IV_SynchronizedStart&& other) noexcept {
    if (this != &other)
        m_fields = std::move(other.m_fields);
    return *this;
}

std::uint64_t IV_SynchronizedStart::position(std::uint64_t channel) const {
    return checkedAt(m_fields.channelIndex, channel);
}

double IV_SynchronizedStart::getCoarseVp(std::uint64_t channel) const {
    return m_fields.coarseVp.at(position(channel));
}

double IV_SynchronizedStart::getCoarseR(std::uint64_t channel) const {
    return getCoarseVp(channel) / m_fields.coarseIn;
}

const IV_SynchronizedStart::Spectrum& IV_SynchronizedStart::getVFFT(std::uint64_t channel) const {
    return m_fields.vFFT.at(position(channel));
}

const Quadrupole& IV_SynchronizedStart::getQuadrupole(std::uint64_t channel) const {
    return m_fields.quadrupoles.at(position(channel));
}

std::uint64_t IV_SynchronizedStart::getVOverloadSamples(std::uint64_t channel) const {
    return m_fields.vOverloadSamples.at(position(channel));
}

const HighPrecisionTime& IV_SynchronizedStart::getVSampleTime() const {
    return checkedAt(m_fields.vChannels, 0)->getBareDeviceStatus()->getSampleTime();
}

const HighPrecisionTime& IV_SynchronizedStart::getISampleTime() const {
    if (!hasIData())
        return getVSampleTime();
    return m_fields.iChannel->getBareDeviceStatus()->getSampleTime();
}

std::uint64_t IV_SynchronizedStart::getVStartSample() const {
    return firstEntry(m_fields.vStackSamples);
}

std::uint64_t IV_SynchronizedStart::getVStartSample(std::uint64_t k) const {
    return checkedAt(m_fields.vStackSamples, k);
}

std::uint64_t IV_SynchronizedStart::getVStopSample() const {
    return lastEntry(m_fields.vStackSamples);
}

std::uint64_t IV_SynchronizedStart::getVStopSample(std::uint64_t k) const {
    return onePeriodAfter(getVStartSample(k), m_fields.injection.getPeriod(getVSampleTime()));
}

HighPrecisionTime IV_SynchronizedStart::getVStartTime(std::uint64_t k) const {
    return timeOf(getVStartSample(k), m_fields.vStackSamples, m_fields.vStartTime,
                  getVSampleTime());
}

HighPrecisionTime IV_SynchronizedStart::getVStopTime() const {
    if (m_fields.vStackSamples.empty())
        throw std::runtime_error("v stack sample empty");
    return timeOf(getVStopSample(), m_fields.vStackSamples, m_fields.vStartTime, getVSampleTime());
}

HighPrecisionTime IV_SynchronizedStart::getVStopTime(std::uint64_t k) const {
    return timeOf(getVStopSample(k), m_fields.vStackSamples, m_fields.vStartTime, getVSampleTime());
}

std::uint64_t IV_SynchronizedStart::getIStartSample() const {
    return firstEntry(m_fields.iStackSamples);
}

std::uint64_t IV_SynchronizedStart::getIStartSample(std::uint64_t k) const {
    return checkedAt(m_fields.iStackSamples, k);
}

std::uint64_t IV_SynchronizedStart::getIStopSample() const {
    return lastEntry(m_fields.iStackSamples);
}

std::uint64_t IV_SynchronizedStart::getIStopSample(std::uint64_t k) const {
    return onePeriodAfter(getIStartSample(k), m_fields.injection.getPeriod(getISampleTime()));
}

HighPrecisionTime IV_SynchronizedStart::getIStartTime(std::uint64_t k) const {
    return timeOf(getIStartSample(k), m_fields.iStackSamples, m_fields.iStartTime,
                  getISampleTime());
}

HighPrecisionTime IV_SynchronizedStart::getIStopTime() const {
    if (m_fields.iStackSamples.empty())
        throw std::runtime_error("i stack sample empty");
    return timeOf(getIStopSample(), m_fields.iStackSamples, m_fields.iStartTime, getISampleTime());
}

HighPrecisionTime IV_SynchronizedStart::getIStopTime(std::uint64_t k) const {
    return timeOf(getIStopSample(k), m_fields.iStackSamples, m_fields.iStartTime, getISampleTime());
}

std::uint64_t IV_SynchronizedStart::getStackIndex(const HighPrecisionTime& t) const {
    const std::vector<std::uint64_t>& samples = m_fields.vStackSamples;
    if (samples.empty())
        return s_no_stack;
    // Whole samples after the first stack sample; none, or a sum past the
    // sample range, is in no stack.
    const std::int64_t elapsed = (t - m_fields.vStartTime) / getVSampleTime();
    std::uint64_t s = 0;
    if (elapsed <= 0 ||
        __builtin_add_overflow(samples.front(), static_cast<std::uint64_t>(elapsed), &s))
        return s_no_stack;
    const auto found = std::lower_bound(samples.begin(), samples.end(), s);
    if (found == samples.end() || found == samples.begin())
        return s_no_stack;
    return static_cast<std::uint64_t>(found - samples.begin()) - 1;
}
