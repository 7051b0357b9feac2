#include "signalcore/model/SignalCoreContainer.h"

#include <cstring>
#include <stdexcept>
#include <utility>

namespace {

const char* const s_not_in_range = "data not in range";

std::uint64_t checkedProduct(std::uint64_t a, std::uint64_t b) {
    std::uint64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        throw std::length_error("sample container size overflows");
    return product;
}

std::uint64_t blockSize(std::uint64_t nSample, std::uint64_t nChannel) {
    if (nChannel == UINT64_MAX)
        throw std::length_error("sample container size overflows");
    const std::uint64_t rowSize = checkedProduct(nChannel + 1, SignalCoreContainer::s_cell_size);
    return checkedProduct(nSample, rowSize);
}

}  // namespace

SignalCoreContainer::SignalCoreContainer(std::uint64_t nSample, std::uint64_t nChannel)
    : m_nsample(nSample),
      m_nchan(nChannel),
      m_block(std::make_unique<std::uint8_t[]>(blockSize(nSample, nChannel))) {}

SignalCoreContainer::SignalCoreContainer(SignalCoreContainer&& other) noexcept
    : m_nsample(std::exchange(other.m_nsample, 0)),
      m_nchan(std::exchange(other.m_nchan, 0)),
      m_block(std::move(other.m_block)) {}

SignalCoreContainer& SignalCoreContainer::operator=(SignalCoreContainer&& other) noexcept {
    m_nsample = std::exchange(other.m_nsample, 0);
    m_nchan = std::exchange(other.m_nchan, 0);
    m_block = std::move(other.m_block);
    return *this;
}

SignalCoreContainer::~SignalCoreContainer() {
    m_nsample = 0;
    m_nchan = 0;
}

std::uint64_t SignalCoreContainer::rowOffset(std::uint64_t sample) const {
    return sample * (m_nchan + 1) * s_cell_size;
}

std::uint64_t SignalCoreContainer::cellOffset(std::uint64_t sample, std::uint64_t channel) const {
    return rowOffset(sample) + (channel + 1) * s_cell_size;
}

void SignalCoreContainer::checkSample(std::uint64_t sample) const {
    if (sample >= m_nsample)
        throw std::out_of_range(s_not_in_range);
}

void SignalCoreContainer::checkCell(std::uint64_t sample, std::uint64_t channel) const {
    if (sample >= m_nsample || channel >= m_nchan)
        throw std::out_of_range(s_not_in_range);
}

double SignalCoreContainer::getData(std::uint64_t sample, std::uint64_t channel) const {
    checkCell(sample, channel);
    double value = 0.0;
    std::memcpy(&value, m_block.get() + cellOffset(sample, channel), sizeof value);
    return value;
}

void SignalCoreContainer::setData(std::uint64_t sample, std::uint64_t channel, double value) {
    checkCell(sample, channel);
    std::memcpy(m_block.get() + cellOffset(sample, channel), &value, sizeof value);
}

bool SignalCoreContainer::getPPS(std::uint64_t sample) const {
    checkSample(sample);
    return m_block[rowOffset(sample)] != 0;
}

void SignalCoreContainer::setPPS(std::uint64_t sample, bool flag) {
    checkSample(sample);
    m_block[rowOffset(sample)] = flag ? 1 : 0;
}

void SignalCoreContainer::fillData(std::uint64_t channel, std::vector<double>& data) const {
    if (channel >= m_nchan)
        throw std::out_of_range(s_not_in_range);
    data.resize(m_nsample);
    for (std::uint64_t sample = 0; sample < m_nsample; ++sample)
        std::memcpy(&data[sample], m_block.get() + cellOffset(sample, channel), sizeof(double));
}

void SignalCoreContainer::fillPPS(std::vector<bool>& pps) const {
    pps.resize(m_nsample);
    for (std::uint64_t sample = 0; sample < m_nsample; ++sample)
        pps[sample] = m_block[rowOffset(sample)] != 0;
}
