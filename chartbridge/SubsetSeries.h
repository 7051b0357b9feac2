#pragma once

#include "chartbridge/ChartTypes.h"

#include <cstddef>
#include <qcustomplot.h>
#include <span>
#include <vector>

namespace chart {

// The values of one subset as a chart keeps them. The points to draw are
// built once per fill, in the form QCustomPlot draws, and shared with every
// graph drawn from them; the values as given are kept besides only when the
// points cannot give them back. Every array is as long as the chart's point
// count: what was not given reads as the null value.
class SubsetSeries {
public:
    SubsetSeries();

    // The points drawn: those whose x the chart can place (a finite number
    // within QCustomPlot's largest range, not the null value), by ascending x
    // (equal x in the order given), each with its y or, where there is none
    // or the chart cannot place it (the null value among others), not a
    // number: a gap.
    void setPoints(std::span<const double> x, std::span<const double> y);
    // None: no z array at all.
    void setZ(std::span<const double> z);

    const QSharedPointer<QCPGraphDataContainer>& points() const { return m_points; }
    // The first `count` values of a dimension as given, then padding.
    std::vector<double> values(Dimension dimension, std::size_t count) const;

private:
    std::vector<double> valuesOfPoints(Dimension dimension) const;

    QSharedPointer<QCPGraphDataContainer> m_points;
    // When an x was left out or moved, a y has no x, or a y other than the
    // null value was turned into a gap.
    bool m_kept_as_given = false;
    std::vector<double> m_given_x;
    std::vector<double> m_given_y;
    std::vector<double> m_z;
};

} // namespace chart
