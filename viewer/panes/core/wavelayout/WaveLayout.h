#pragma once

#include "chartbridge/ChartTypes.h"

#include <vector>

// The curves of the wave chart.
enum class WaveCurve { iPps, vPps, iWave, vWave, sp };

// What a y axis of the wave chart shows; `untitled` is the single axis of a
// chart without channels.
enum class WaveAxisKind { pps, current, voltage, untitled };

struct WaveSubset {
    WaveCurve curve;
    unsigned channel; // 0 for the PPS curves

    bool operator==(const WaveSubset&) const = default;
};

struct WaveAxis {
    WaveAxisKind kind;
    unsigned channel; // 0 for the PPS and the untitled axis
    int subsets;
    float height;
};

// The layout of the wave chart for its four switches: the subsets in chart
// order (the PPS curves, one I wave per I channel, then per V channel its
// wave and, with SP shown, its SP curve) and the axes from the top (one PPS
// axis for both PPS curves, one axis per I channel and one per V channel).
// The PPS axis takes a tenth of the height; the rest is shared out in
// shares of one per I axis and two per V axis.
class WaveLayout {
public:
    WaveLayout(bool showPPS, bool showSP, unsigned iAxisCount, unsigned vAxisCount);

    bool showPPS() const { return m_showPPS; }
    bool showSP() const { return m_showSP; }
    unsigned iAxisCount() const { return m_iAxisCount; }
    unsigned vAxisCount() const { return m_vAxisCount; }

    const std::vector<WaveSubset>& subsets() const { return m_subsets; }
    const std::vector<WaveAxis>& axes() const { return m_axes; }
    std::vector<int> subsetsPerAxis() const;
    std::vector<float> heights() const;

    unsigned ppsSubsetCount() const;
    unsigned ppsAxisCount() const { return ppsSubsetCount() > 0 ? 1 : 0; }

    // Each throws std::range_error "invalid I channel" or "invalid V
    // channel" for a channel not below the axis count of its kind.
    unsigned iAxis(unsigned i) const;
    unsigned vAxis(unsigned v) const;
    unsigned iWaveSubset(unsigned i) const;
    unsigned vWaveSubset(unsigned v) const;
    // Also std::range_error "invalid subset" when SP is not shown.
    unsigned spSubset(unsigned v) const;
    // Both PPS subsets exist only with PPS shown and channels of the kind;
    // std::range_error "invalid subset" otherwise.
    unsigned iPpsSubset() const;
    unsigned vPpsSubset() const;

private:
    void checkI(unsigned i) const;
    void checkV(unsigned v) const;
    void addAxes();

    bool m_showPPS;
    bool m_showSP;
    unsigned m_iAxisCount;
    unsigned m_vAxisCount;
    std::vector<WaveSubset> m_subsets;
    std::vector<WaveAxis> m_axes;
};

chart::PackedColor colorOf(WaveCurve curve);
chart::PlottingMethod methodOf(WaveCurve curve);
chart::PackedColor colorOf(WaveAxisKind axis);
