/*
 * Answers queries about one synchronised start from fields handed over at construction.
 * Per-channel getters turn a channel number into a position through channelIndex and read the
 * parallel vectors there. Boundary getters work in samples first; the time getters then convert
 * those samples with the stack list, start time and sample time of the same side, V or I.
 */
#include "signalcore/processing/IV_SynchronizedStart.h"

#include "signalcore/model/BareDeviceStatus.h"
#include "signalcore/model/CheckedAccess.h"
#include "signalcore/processing/StackBoundaries.h"

#include <stdexcept>

using namespace stackboundaries;

// Nothing is checked here: the per-channel vectors must already follow the positions in
// channelIndex.
IV_SynchronizedStart::IV_SynchronizedStart(Fields fields) : m_fields(std::move(fields)) {}

IV_SynchronizedStart& IV_SynchronizedStart::operator=(IV_SynchronizedStart&& other) noexcept {
    // Moving a standard container onto itself leaves its contents unspecified, so self-assignment
    // is skipped.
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
    // Even a known channel throws std::out_of_range when vFFT has no entry at its position.
    return m_fields.vFFT.at(position(channel));
}

const Quadrupole& IV_SynchronizedStart::getQuadrupole(std::uint64_t channel) const {
    return m_fields.quadrupoles.at(position(channel));
}

std::uint64_t IV_SynchronizedStart::getVOverloadSamples(std::uint64_t channel) const {
    return m_fields.vOverloadSamples.at(position(channel));
}

const HighPrecisionTime& IV_SynchronizedStart::getVSampleTime() const {
    // The first channel stands for all, so the V channels must share one sample time.
    return checkedAt(m_fields.vChannels, 0)->getBareDeviceStatus()->getSampleTime();
}

const HighPrecisionTime& IV_SynchronizedStart::getISampleTime() const {
    if (!hasIData())
        return getVSampleTime();
    return m_fields.iChannel->getBareDeviceStatus()->getSampleTime();
}

std::uint64_t IV_SynchronizedStart::getVStartSample() const {
    return firstFront(m_fields.vStackSamples);
}

std::uint64_t IV_SynchronizedStart::getVStartSample(std::uint64_t k) const {
    return checkedAt(m_fields.vStackSamples, k);
}

std::uint64_t IV_SynchronizedStart::getVStopSample() const {
    // No period is added here, unlike in the overload taking k.
    return lastFront(m_fields.vStackSamples);
}

std::uint64_t IV_SynchronizedStart::getVStopSample(std::uint64_t k) const {
    // Entry k + 1 is not read, so the last entry works too: a start at 1000 with a period of 500
    // samples stops at 1500.
    return samplesAfter(getVStartSample(k), m_fields.injection.getPeriod(getVSampleTime()));
}

HighPrecisionTime IV_SynchronizedStart::getVStartTime(std::uint64_t k) const {
    return timeOf(getVStartSample(k), m_fields.vStackSamples, m_fields.vStartTime,
                  getVSampleTime());
}

HighPrecisionTime IV_SynchronizedStart::getVStopTime() const {
    // Tested before getVStopSample, which would report an empty list as std::out_of_range instead.
    if (m_fields.vStackSamples.empty())
        throw std::runtime_error("v stack sample empty");
    return timeOf(getVStopSample(), m_fields.vStackSamples, m_fields.vStartTime, getVSampleTime());
}

HighPrecisionTime IV_SynchronizedStart::getVStopTime(std::uint64_t k) const {
    return timeOf(getVStopSample(k), m_fields.vStackSamples, m_fields.vStartTime, getVSampleTime());
}

std::uint64_t IV_SynchronizedStart::getIStartSample() const {
    return firstFront(m_fields.iStackSamples);
}

std::uint64_t IV_SynchronizedStart::getIStartSample(std::uint64_t k) const {
    return checkedAt(m_fields.iStackSamples, k);
}

std::uint64_t IV_SynchronizedStart::getIStopSample() const {
    return lastFront(m_fields.iStackSamples);
}

std::uint64_t IV_SynchronizedStart::getIStopSample(std::uint64_t k) const {
    return samplesAfter(getIStartSample(k), m_fields.injection.getPeriod(getISampleTime()));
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
    // Only V boundaries count. With entries 100, 200 and 300, a time at sample 200 gives stack 0,
    // one at 201 gives stack 1, and one at 100 gives s_no_stack.
    return stackIndex(m_fields.vStackSamples, m_fields.vStartTime, getVSampleTime(), t);
}
