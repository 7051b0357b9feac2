/*
 * Fixes which curve is which subset, which axis it lies on and how high that axis is, from the
 * channel counts and the PPS and SP switches. The constructor builds the lists once; the index
 * methods compute the same positions by arithmetic instead of searching. A change to the order in
 * one place must therefore be made in the other. The free functions at the end choose colours and
 * plotting methods.
 */
#include "viewer/panes/core/wavelayout/WaveLayout.h"

#include <stdexcept>

namespace {

constexpr float s_pps_height = 0.1F;
// A voltage axis is twice as high as a current axis.
constexpr unsigned s_v_shares = 2;

} // namespace

WaveLayout::WaveLayout(bool showPPS, bool showSP, unsigned iAxisCount, unsigned vAxisCount)
    : m_showPPS(showPPS), m_showSP(showSP), m_iAxisCount(iAxisCount), m_vAxisCount(vAxisCount) {
    if (showPPS && iAxisCount > 0) {
        m_subsets.push_back({WaveCurve::iPps, 0});
    }
    if (showPPS && vAxisCount > 0) {
        m_subsets.push_back({WaveCurve::vPps, 0});
    }
    for (unsigned i = 0; i < iAxisCount; ++i) {
        m_subsets.push_back({WaveCurve::iWave, i});
    }
    // The SP subset follows directly behind the wave of its channel, which vWaveSubset and
    // spSubset rely on.
    for (unsigned v = 0; v < vAxisCount; ++v) {
        m_subsets.push_back({WaveCurve::vWave, v});
        if (showSP) {
            m_subsets.push_back({WaveCurve::sp, v});
        }
    }
    addAxes();
}

void WaveLayout::addAxes() {
    if (m_subsets.empty()) {
        m_axes.push_back({WaveAxisKind::untitled, 0, 0, 1.0F});
        return;
    }
    const float channelsHeight = ppsAxisCount() > 0 ? 1.0F - s_pps_height : 1.0F;
    const float share =
        channelsHeight / static_cast<float>(m_iAxisCount + s_v_shares * m_vAxisCount);
    if (ppsAxisCount() > 0) {
        m_axes.push_back({WaveAxisKind::pps, 0, static_cast<int>(ppsSubsetCount()), s_pps_height});
    }
    for (unsigned i = 0; i < m_iAxisCount; ++i) {
        m_axes.push_back({WaveAxisKind::current, i, 1, share});
    }
    for (unsigned v = 0; v < m_vAxisCount; ++v) {
        m_axes.push_back({WaveAxisKind::voltage, v, m_showSP ? 2 : 1, s_v_shares * share});
    }
}

std::vector<int> WaveLayout::subsetsPerAxis() const {
    std::vector<int> counts;
    for (const WaveAxis& axis : m_axes) {
        counts.push_back(axis.subsets);
    }
    return counts;
}

std::vector<float> WaveLayout::heights() const {
    std::vector<float> heights;
    for (const WaveAxis& axis : m_axes) {
        heights.push_back(axis.height);
    }
    return heights;
}

// One subset per kind that has channels, however many channels there are, so 0 to 2.
unsigned WaveLayout::ppsSubsetCount() const {
    if (!m_showPPS) {
        return 0;
    }
    return (m_iAxisCount > 0 ? 1 : 0) + (m_vAxisCount > 0 ? 1 : 0);
}

void WaveLayout::checkI(unsigned i) const {
    if (i >= m_iAxisCount) {
        throw std::range_error("invalid I channel");
    }
}

void WaveLayout::checkV(unsigned v) const {
    if (v >= m_vAxisCount) {
        throw std::range_error("invalid V channel");
    }
}

unsigned WaveLayout::iAxis(unsigned i) const {
    checkI(i);
    return ppsAxisCount() + i;
}

unsigned WaveLayout::vAxis(unsigned v) const {
    checkV(v);
    return ppsAxisCount() + m_iAxisCount + v;
}

unsigned WaveLayout::iWaveSubset(unsigned i) const {
    checkI(i);
    return ppsSubsetCount() + i;
}

unsigned WaveLayout::vWaveSubset(unsigned v) const {
    checkV(v);
    return ppsSubsetCount() + m_iAxisCount + (m_showSP ? 2 : 1) * v;
}

unsigned WaveLayout::spSubset(unsigned v) const {
    // Asked first, so a bad channel is reported as such even when SP is off.
    const unsigned wave = vWaveSubset(v);
    if (!m_showSP) {
        throw std::range_error("invalid subset");
    }
    return wave + 1;
}

unsigned WaveLayout::iPpsSubset() const {
    if (!m_showPPS || m_iAxisCount == 0) {
        throw std::range_error("invalid subset");
    }
    return 0;
}

unsigned WaveLayout::vPpsSubset() const {
    if (!m_showPPS || m_vAxisCount == 0) {
        throw std::range_error("invalid subset");
    }
    return m_iAxisCount > 0 ? 1 : 0;
}

chart::PackedColor colorOf(WaveCurve curve) {
    switch (curve) {
    case WaveCurve::iPps:
        return chart::packColor(0, 128, 0);
    case WaveCurve::vPps:
        return chart::packColor(0, 64, 0);
    case WaveCurve::iWave:
        return chart::packColor(0, 0, 128);
    case WaveCurve::vWave:
        return chart::packColor(128, 0, 0);
    case WaveCurve::sp:
        return chart::packColor(0, 192, 0);
    }
    // Reached only by a value outside the enumerators.
    return chart::s_opaque_black;
}

chart::PlottingMethod methodOf(WaveCurve curve) {
    return curve == WaveCurve::iPps || curve == WaveCurve::vPps ? chart::PlottingMethod::stepLine
                                                                : chart::PlottingMethod::line;
}

chart::PackedColor colorOf(WaveAxisKind axis) {
    switch (axis) {
    case WaveAxisKind::pps:
        return colorOf(WaveCurve::iPps);
    case WaveAxisKind::current:
        return colorOf(WaveCurve::iWave);
    case WaveAxisKind::voltage:
        return colorOf(WaveCurve::vWave);
    case WaveAxisKind::untitled:
        break;
    }
    return chart::s_opaque_black;
}
