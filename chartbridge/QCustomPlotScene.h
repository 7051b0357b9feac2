#pragma once

#include "chartbridge/ChartSettings.h"
#include "chartbridge/SubsetSeries.h"

#include <qcustomplot.h>
#include <vector>

namespace chart {

// Rebuilds the plot's layout, axes and plottables from the settings: titles,
// one axis rect per y axis (top first, sharing one x range), the subsets'
// graphs (sharing the points of the series), the legend in its placement, the contour map
// with its colour scale and the annotations. Ranges are left to the caller.
// Returns the axis rects.
std::vector<QCPAxisRect*> buildScene(QCustomPlot& plot, const ChartSettings& settings,
                                     const std::vector<SubsetSeries>& series);

} // namespace chart
