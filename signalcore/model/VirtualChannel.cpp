/*
 * Computes the samples of a virtual channel once, at construction, as the signed sum of two
 * channels over the time both cover. The bare channel supplies the signs, and the virtual start
 * the sample count and the offset into each channel. The constructor first checks that these
 * objects refer to one another, then that the samples suffice, and only then combines them.
 */
#include "signalcore/model/VirtualChannel.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

double signOf(bool positive) {
    return positive ? 1.0 : -1.0;
}

// Index of virtual sample 0 in the channel's samples, checked against both
// its sample and its overload vectors.
std::uint64_t offsetIn(const IV_Channel& channel, const BareDeviceStatus& component,
                       const VirtualBareStatus& status) {
    // The shorter vector sets the limit, so one offset is valid for both.
    const std::uint64_t available =
        std::min(channel.getData().size(), channel.getOverloads().size());
    return status.componentOffset(component, available);
}

} // namespace

VirtualChannel::VirtualChannel(std::shared_ptr<IV_Channel> first,
                               std::shared_ptr<IV_Channel> second,
                               std::shared_ptr<VirtualBareChannel> bare,
                               std::shared_ptr<VirtualStatus> status)
    : BareForwardingChannel(std::move(bare)), m_first(std::move(first)),
      m_second(std::move(second)), m_status(std::move(status)) {
    // Converted to the base type so that the comparison below is between addresses of the same
    // kind of subobject.
    const BareIV_Channel* firstBare = m_first.get();
    const BareIV_Channel* secondBare = m_second.get();
    if (m_bare->getFirstBareChannel().get() != firstBare ||
        m_bare->getSecondBareChannel().get() != secondBare)
        throw std::runtime_error("bogus bare channel in virtual channel");
    const std::shared_ptr<BareDeviceStatus> bareStatus = m_bare->getBareDeviceStatus();
    // Identity is required: a status with equal values but another bare object is refused.
    if (static_cast<const BareDeviceStatus*>(m_status->getBare().get()) != bareStatus.get())
        throw std::runtime_error("bogus status in virtual channel");

    const VirtualBareStatus& virtualStart = *m_status->getBare();
    const std::uint64_t firstOffset =
        offsetIn(*m_first, *virtualStart.getFirstStatus(), virtualStart);
    const std::uint64_t secondOffset =
        offsetIn(*m_second, *virtualStart.getSecondStatus(), virtualStart);
    const double firstSign = signOf(m_bare->getSigns().first);
    const double secondSign = signOf(m_bare->getSigns().second);
    const std::vector<double>& firstData = m_first->getData();
    const std::vector<double>& secondData = m_second->getData();
    const std::vector<bool>& firstOverloads = m_first->getOverloads();
    const std::vector<bool>& secondOverloads = m_second->getOverloads();
    // The offset checks guarantee offset + n elements in each vector, so the unchecked indexing
    // below stays in range. Zero samples leave both results empty.
    const std::uint64_t n = virtualStart.getNsample();
    m_data.resize(n);
    m_overloads.resize(n);
    for (std::uint64_t k = 0; k < n; ++k) {
        // With both signs negative, 1.5 and 0.5 give -2.0.
        m_data[k] =
            firstSign * firstData[firstOffset + k] + secondSign * secondData[secondOffset + k];
        m_overloads[k] = firstOverloads[firstOffset + k] || secondOverloads[secondOffset + k];
    }
}
