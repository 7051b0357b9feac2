/*
 * Passes one sample vector through the members in insertion order, so each member corrects what
 * the one before it left. Members enter through emplace_back, which asks the base class registry
 * for them and leaves the chain unchanged when the name is unknown. getNamesAndParams walks the
 * same order, which has to be kept when a chain is rebuilt from its pairs.
 */
#include "signalcore/filters/postprocessing/ChainPostProcessingFilter.h"

#include "commonkit/TextUtilities.h"
#include "journal/Journal.h"

#include <limits>

// The base part is copied, as the named parameter is an lvalue here; only the member list is
// moved.
ChainPostProcessingFilter::ChainPostProcessingFilter(ChainPostProcessingFilter&& other) noexcept
    : PostProcessingFilter(other), m_filters(std::move(other.m_filters)) {
    other.m_filters.clear();
}

ChainPostProcessingFilter&
ChainPostProcessingFilter::operator=(ChainPostProcessingFilter&& other) noexcept {
    // Self-assignment has to skip this block, because the clear() below would empty the chain.
    if (this != &other) {
        PostProcessingFilter::operator=(other);
        m_filters = std::move(other.m_filters);
        other.m_filters.clear();
    }
    return *this;
}

double ChainPostProcessingFilter::executeInPlace(
    std::vector<double>& samples, const InjectionData& injection,
    const HighPrecisionTime& sampleTime, const std::vector<std::uint64_t>& stackFronts) const {
    // An empty chain returns 0 and leaves the samples alone.
    double total = 0.0;
    for (const auto& filter : m_filters) {
        total += filter->executeInPlace(samples, injection, sampleTime, stackFronts);
    }
    return total;
}

std::uint64_t ChainPostProcessingFilter::getTypeId() const {
    return std::numeric_limits<std::uint64_t>::max();
}

void ChainPostProcessingFilter::emplace_back(const std::string& name, std::uint64_t parameter) {
    std::shared_ptr<PostProcessingFilter> filter(buildPostProcessingFilter(name, parameter));
    if (!filter) {
        Journal::warning() << "unknown post-processing filter skipped: "
                           << CommonKit::printableText(name) << std::endl;
        return;
    }
    m_filters.push_back(std::move(filter));
}

std::vector<std::pair<std::string, std::uint64_t>>
ChainPostProcessingFilter::getNamesAndParams() const {
    std::vector<std::pair<std::string, std::uint64_t>> pairs;
    pairs.reserve(m_filters.size());
    for (const auto& filter : m_filters) {
        pairs.emplace_back(filter->getTypeName(), filter->getScale());
    }
    return pairs;
}
