/*
 * Runs its filters in the order they were added, all on the same vector, so a filter that shortens
 * the record hands the shorter one on. Members are held as clones, which makes copies of a chain
 * independent.
 */
#include "signalcore/filters/channel/ChainDataFilter.h"

#include "signalcore/filters/channel/ChannelDataFilter.h"

#include <algorithm>
#include <stdexcept>

ChainDataFilter::ChainDataFilter(const ChainDataFilter& other) : DataFilter(other) {
    m_filters.reserve(other.m_filters.size());
    for (const auto& filter : other.m_filters) {
        m_filters.emplace_back(filter->clone());
    }
}

ChainDataFilter& ChainDataFilter::operator=(const ChainDataFilter& other) {
    if (this != &other) {
        // The copy is complete before m_filters changes, so a clone that throws leaves this chain
        // as it was.
        ChainDataFilter copy(other);
        m_filters = std::move(copy.m_filters);
    }
    return *this;
}

void ChainDataFilter::emplace_after(DataFilter* filter) {
    if (filter == nullptr) {
        throw std::invalid_argument("cannot add a null filter to a chain");
    }
    m_filters.emplace_back(filter->clone());
}

void ChainDataFilter::executeInPlace(std::vector<double>& samples) const {
    for (const auto& filter : m_filters) {
        filter->executeInPlace(samples);
    }
}

// One member with the flag is enough; an empty chain gives false.
bool ChainDataFilter::filterPs() const {
    return std::any_of(m_filters.begin(), m_filters.end(),
                       [](const auto& f) { return f->filterPs(); });
}

std::vector<std::string> ChainDataFilter::getNames() const {
    std::vector<std::string> names;
    names.reserve(m_filters.size());
    for (const auto& filter : m_filters) {
        // A nested chain, for one, fails this cast; its empty name keeps names and members aligned
        // by position.
        const auto* registered = dynamic_cast<const ChannelDataFilter*>(filter.get());
        names.push_back(registered == nullptr ? std::string() : registered->getTypeName());
    }
    return names;
}
