#pragma once

#include <array>
#include <map>
#include <vector>

// The indices of the wave chart's annotation list, by region: first the four
// markers of each channel axis (the I axes, then the V axes), then blocks of
// consecutive indices handed out to split lines, removed segments and
// rejected-stack rectangles. A block given back is handed out again to a
// block of the same size; no index is ever held by two live blocks.
class AnnotationTable {
public:
    static constexpr unsigned markersPerChannel = 4;
    using Markers = std::array<unsigned, markersPerChannel>;

    AnnotationTable(unsigned iAxisCount, unsigned vAxisCount);

    // Throw std::range_error "invalid I channel" or "invalid V channel".
    Markers iMarkers(unsigned i) const;
    Markers vMarkers(unsigned v) const;
    unsigned markerCount() const { return markersPerChannel * (m_iAxisCount + m_vAxisCount); }

    // `size` consecutive indices, none of them held.
    std::vector<unsigned> take(unsigned size);
    // Gives back a block that take handed out.
    void give(const std::vector<unsigned>& block);

private:
    unsigned m_iAxisCount;
    unsigned m_vAxisCount;
    unsigned m_next;
    std::map<unsigned, std::vector<unsigned>> m_freeFirstsBySize;
};
