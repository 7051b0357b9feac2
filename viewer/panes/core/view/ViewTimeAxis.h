#pragma once

#include "platform/chronokit/HighPrecisionTime.h"
#include "viewer/panes/core/graph/ChartTime.h"

class COmbrel2Doc;
class FrameState;

// A time window in seconds from the document's first time.
struct TimeWindow {
    HighPrecisionTime tMin;
    HighPrecisionTime tMax;
};

// The wave chart's x axis as the curves are drawn on it: x of a time given
// in seconds from the document's first time (under the frame's
// showOnlyOverlap), and back. In date-time mode x is the chart date of the
// instant on the display clock (the document's display GMT offset, in
// seconds), so a window's bounds land where the curves show those instants.
// Without a first time the seconds count from 1970.
class ViewTimeAxis {
public:
    static ViewTimeAxis of(const COmbrel2Doc& document, const FrameState& frame);

    const HighPrecisionTime& firstTime() const { return m_first; }
    double x(const HighPrecisionTime& seconds) const { return m_chart.x(m_first + seconds); }
    HighPrecisionTime seconds(double x) const { return m_chart.time(x) - m_first; }

private:
    ViewTimeAxis(const HighPrecisionTime& first, const ChartTime& chart)
        : m_first(first), m_chart(chart) {}

    HighPrecisionTime m_first;
    ChartTime m_chart;
};
