/*
 * Computes marker indices from the channel number and hands out the indices above them from a
 * counter, with freed blocks kept by size for reuse.
 */
#include "viewer/panes/core/wavelayout/AnnotationTable.h"

#include <numeric>
#include <stdexcept>

namespace {

AnnotationTable::Markers markersFrom(unsigned first) {
    AnnotationTable::Markers markers{};
    std::iota(markers.begin(), markers.end(), first);
    return markers;
}

} // namespace

AnnotationTable::AnnotationTable(unsigned iAxisCount, unsigned vAxisCount)
    : m_iAxisCount(iAxisCount), m_vAxisCount(vAxisCount), m_next(markerCount()) {}

AnnotationTable::Markers AnnotationTable::iMarkers(unsigned i) const {
    if (i >= m_iAxisCount) {
        throw std::range_error("invalid I channel");
    }
    return markersFrom(markersPerChannel * i);
}

AnnotationTable::Markers AnnotationTable::vMarkers(unsigned v) const {
    if (v >= m_vAxisCount) {
        throw std::range_error("invalid V channel");
    }
    return markersFrom(markersPerChannel * (m_iAxisCount + v));
}

// Only an exact size is reused, the latest freed first; blocks are neither split nor merged.
std::vector<unsigned> AnnotationTable::take(unsigned size) {
    std::vector<unsigned>& free = m_freeFirstsBySize[size];
    unsigned first = m_next;
    if (free.empty()) {
        m_next += size;
    } else {
        first = free.back();
        free.pop_back();
    }
    std::vector<unsigned> block(size);
    std::iota(block.begin(), block.end(), first);
    return block;
}

void AnnotationTable::give(const std::vector<unsigned>& block) {
    if (!block.empty()) {
        m_freeFirstsBySize[static_cast<unsigned>(block.size())].push_back(block.front());
    }
}
