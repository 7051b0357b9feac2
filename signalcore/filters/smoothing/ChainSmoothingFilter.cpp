/*
 * Runs smoothing filters in sequence over one shared vector, each reading the output of the one
 * before, so a different order can give a different result. The list grows only through
 * emplace_back, which gets its objects from the registry in the base class. The sample time is
 * handed unchanged to each member.
 */
#include "signalcore/filters/smoothing/ChainSmoothingFilter.h"

#include "commonkit/TextUtilities.h"
#include "journal/Journal.h"

#include <limits>

// Only the list is moved; the base part, which holds no members of the chain, is copied.
ChainSmoothingFilter::ChainSmoothingFilter(ChainSmoothingFilter&& other) noexcept
    : SmoothingFilter(other), m_filters(std::move(other.m_filters)) {
    other.m_filters.clear();
}

ChainSmoothingFilter& ChainSmoothingFilter::operator=(ChainSmoothingFilter&& other) noexcept {
    // Without this test, assigning a chain to itself would end in the clear() below and lose its
    // members.
    if (this != &other) {
        SmoothingFilter::operator=(other);
        m_filters = std::move(other.m_filters);
        other.m_filters.clear();
    }
    return *this;
}

void ChainSmoothingFilter::executeInPlace(std::vector<double>& samples,
                                          const HighPrecisionTime& sampleTime) const {
    for (const auto& filter : m_filters) {
        filter->executeInPlace(samples, sampleTime);
    }
}

std::uint64_t ChainSmoothingFilter::getTypeId() const {
    return std::numeric_limits<std::uint64_t>::max();
}

void ChainSmoothingFilter::emplace_back(const std::string& name, std::uint64_t parameter) {
    // The shared_ptr owns the new object from here on, so it's released even if push_back throws.
    std::shared_ptr<SmoothingFilter> filter(buildSmoothingFilter(name, parameter));
    if (!filter) {
        Journal::warning() << "unknown smoothing filter skipped: " << CommonKit::printableText(name)
                           << std::endl;
        return;
    }
    m_filters.push_back(std::move(filter));
}

std::vector<std::pair<std::string, std::uint64_t>> ChainSmoothingFilter::getNamesAndParams() const {
    std::vector<std::pair<std::string, std::uint64_t>> pairs;
    pairs.reserve(m_filters.size());
    for (const auto& filter : m_filters) {
        pairs.emplace_back(filter->getTypeName(), filter->getScale());
    }
    return pairs;
}
