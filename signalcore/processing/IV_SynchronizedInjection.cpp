#include "signalcore/processing/IV_SynchronizedInjection.h"

#include "signalcore/model/BareDeviceStatus.h"
#include "signalcore/model/CheckedAccess.h"

#include <stdexcept>

using namespace stackboundaries;

IV_SynchronizedInjection::IV_SynchronizedInjection(Fields fields) : m_fields(std::move(fields)) {}

const HighPrecisionTime& IV_SynchronizedInjection::getVSampleTime() const {
    // The sample time is read through the channel, so every V time passes this test first.
    if (!m_fields.vChannel)
        throw std::logic_error("synchronised injection without V channel");
    return m_fields.vChannel->getBareDeviceStatus()->getSampleTime();
}

const HighPrecisionTime& IV_SynchronizedInjection::getISampleTime() const {
    if (!hasIData())
        return getVSampleTime();
    return m_fields.iChannel->getBareDeviceStatus()->getSampleTime();
}

std::uint64_t IV_SynchronizedInjection::getVStartSample() const {
    return firstFront(m_fields.vStackSamples);
}

std::uint64_t IV_SynchronizedInjection::getVStartSample(std::uint64_t k) const {
    return checkedAt(m_fields.vStackSamples, k);
}

std::uint64_t IV_SynchronizedInjection::getVStopSample() const {
    return lastFront(m_fields.vStackSamples);
}

// Not the next front, and not related to the overload without index, which gives the last front:
// with fronts 0, 100, 200 and a period of 200 samples, stack 1 stops at 300.
std::uint64_t IV_SynchronizedInjection::getVStopSample(std::uint64_t k) const {
    return samplesAfter(getVStartSample(k), m_fields.period.getPeriod(getVSampleTime()));
}

std::uint64_t IV_SynchronizedInjection::getIStartSample() const {
    return firstFront(m_fields.iStackSamples);
}

std::uint64_t IV_SynchronizedInjection::getIStartSample(std::uint64_t k) const {
    return checkedAt(m_fields.iStackSamples, k);
}

std::uint64_t IV_SynchronizedInjection::getIStopSample() const {
    return lastFront(m_fields.iStackSamples);
}

std::uint64_t IV_SynchronizedInjection::getIStopSample(std::uint64_t k) const {
    if (!hasIData())
        return getIStartSample(k);
    return samplesAfter(getIStartSample(k), m_fields.period.getPeriod(getISampleTime()));
}

HighPrecisionTime IV_SynchronizedInjection::getVStartTime(std::uint64_t k) const {
    return timeOf(getVStartSample(k), m_fields.vStackSamples, m_fields.vStartTime,
                  getVSampleTime());
}

HighPrecisionTime IV_SynchronizedInjection::getIStartTime(std::uint64_t k) const {
    return timeOf(getIStartSample(k), m_fields.iStackSamples, m_fields.iStartTime,
                  getISampleTime());
}

HighPrecisionTime IV_SynchronizedInjection::getVStopTime() const {
    // Tested first, as the lookup of the last front would otherwise throw its own
    // std::out_of_range.
    if (m_fields.vStackSamples.empty())
        throw std::runtime_error("v stack sample empty");
    return timeOf(getVStopSample(), m_fields.vStackSamples, m_fields.vStartTime, getVSampleTime());
}

HighPrecisionTime IV_SynchronizedInjection::getIStopTime() const {
    if (m_fields.iStackSamples.empty())
        throw std::runtime_error("i stack sample empty");
    return timeOf(getIStopSample(), m_fields.iStackSamples, m_fields.iStartTime, getISampleTime());
}

HighPrecisionTime IV_SynchronizedInjection::getVStopTime(std::uint64_t k) const {
    return timeOf(getVStopSample(k), m_fields.vStackSamples, m_fields.vStartTime, getVSampleTime());
}

HighPrecisionTime IV_SynchronizedInjection::getIStopTime(std::uint64_t k) const {
    return timeOf(getIStopSample(k), m_fields.iStackSamples, m_fields.iStartTime, getISampleTime());
}

// Searches the V fronts alone, so the time must be on the V recorder's clock.
std::uint64_t IV_SynchronizedInjection::getStackIndex(const HighPrecisionTime& t) const {
    return stackIndex(m_fields.vStackSamples, m_fields.vStartTime, getVSampleTime(), t);
}
