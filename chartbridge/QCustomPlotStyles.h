#pragma once

#include "chartbridge/ChartSettings.h"
#include "chartbridge/ChartTypes.h"

#include <QColor>
#include <QPen>
#include <qcustomplot.h>

// How the chart vocabulary looks in QCustomPlot.
namespace chart {

QColor toQColor(PackedColor color);
QPen linePen(PackedColor color, LineType type);
QCPScatterStyle pointStyle(PointType type, PackedColor color);
// Line style, pen, brush and marks of a subset's graph.
void styleGraph(QCPGraph& graph, const SubsetStyle& style, PlottingMethod method);

// The mark of an annotation that is not part of a polyline; ssNone for none.
QCPScatterStyle annotationMark(AnnotationType type, PackedColor color);
bool isPolylineAnnotation(AnnotationType type);

} // namespace chart
