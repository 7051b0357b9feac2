/*
 * Rebuilds the whole content of a plot from the settings and series, keeping nothing of the scene
 * before. The layout is a grid: title rows first, then one row per value axis, with the contour's
 * colour scale in a second column. Subsets, contour and annotations are attached to the axes of
 * those rects, and the legend comes last because it needs the finished graphs and may insert a
 * row. Nothing is replotted here; ranges and the replot are left to the caller.
 */
#include "chartbridge/QCustomPlotScene.h"

#include "chartbridge/ContourPlottable.h"
#include "chartbridge/QCustomPlotStyles.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

namespace chart {

namespace {

// Plottables and items go first, while the axes they hang on still exist. Clearing the layout
// deletes the axis rects, so pointers returned by an earlier buildScene are invalid from here on.
// Margin groups are children of the plot, not of the layout, and would pile up with each rebuild
// if they were not deleted here.
void clearScene(QCustomPlot& plot) {
    plot.clearPlottables();
    plot.clearItems();
    plot.plotLayout()->clear();
    qDeleteAll(plot.findChildren<QCPMarginGroup*>(Qt::FindDirectChildrenOnly));
}

// Returns the number of rows used, which is the row of the first plot area: 1 with a title alone,
// 0 with neither text. An empty title leaves no gap, as the subtitle then takes row 0.
int addTitles(QCustomPlot& plot, const ChartSettings& settings) {
    int row = 0;
    for (const auto& [text, size] :
         {std::pair{settings.title, 12.0}, std::pair{settings.subtitle, 9.0}}) {
        if (text.empty()) {
            continue;
        }
        QFont font = plot.font();
        font.setPointSizeF(size);
        font.setBold(size > 10);
        plot.plotLayout()->addElement(
            row, 0, new QCPTextElement(&plot, QString::fromStdString(text), font));
        // The tiny stretch factor keeps the row near its minimum height and leaves the rest to the
        // plot areas.
        plot.plotLayout()->setRowStretchFactor(row, 0.01);
        ++row;
    }
    return row;
}

void styleYAxis(QCPAxis& axis, const YAxisStyle& style) {
    const QColor color = toQColor(style.color);
    axis.setLabel(QString::fromStdString(style.label));
    axis.setLabelColor(color);
    axis.setTickLabelColor(color);
    axis.setBasePen(QPen(color));
    axis.setTickPen(QPen(color));
    axis.setSubTickPen(QPen(color));
}

void styleXAxis(QCPAxis& axis, const ChartSettings& settings, bool bottom) {
    // Stacked plots share one x range, so only the lowest shows tick labels and the axis label.
    axis.setTickLabels(bottom);
    if (bottom) {
        axis.setLabel(QString::fromStdString(settings.xLabel));
    }
    // Date and time come before the logarithmic scale: with both on, the axis stays linear. Times
    // are shown in UTC, whatever the local time zone.
    if (settings.dateTimeX) {
        auto ticker = QSharedPointer<QCPAxisTickerDateTime>::create();
        ticker->setDateTimeFormat("yyyy-MM-dd\nhh:mm:ss.zzz");
        ticker->setDateTimeSpec(Qt::UTC);
        axis.setTicker(ticker);
    } else if (settings.logX) {
        axis.setScaleType(QCPAxis::stLogarithmic);
        // The scale type does not change the ticker, so a logarithmic axis needs both calls.
        axis.setTicker(QSharedPointer<QCPAxisTickerLog>::create());
    }
}

void applyInteractions(QCPAxisRect& rect, const ChartSettings& settings) {
    QCPAxis* x = rect.axis(QCPAxis::atBottom);
    QCPAxis* y = rect.axis(QCPAxis::atLeft);
    // QCustomPlot uses these axes for the zoom rectangle and the wheel alike, so x must be listed
    // when either needs it. A null axis leaves that direction out.
    rect.setRangeZoomAxes(settings.zoomHorizontal || settings.wheelZoom ? x : nullptr,
                          settings.zoomVertical ? y : nullptr);
    rect.setRangeZoom(settings.wheelZoom ? Qt::Horizontal : Qt::Orientations());
}

// Every x axis follows the range of the others.
void linkXAxes(const std::vector<QCPAxisRect*>& rects) {
    // Linked in both directions for every pair, so a zoom in any rect reaches the rest: 3 rects
    // make 6 connections. The signals do not circle for ever, because setRange does nothing when
    // the range is already the same.
    for (QCPAxisRect* source : rects) {
        for (QCPAxisRect* target : rects) {
            if (source != target) {
                QObject::connect(source->axis(QCPAxis::atBottom),
                                 qOverload<const QCPRange&>(&QCPAxis::rangeChanged),
                                 target->axis(QCPAxis::atBottom),
                                 qOverload<const QCPRange&>(&QCPAxis::setRange));
            }
        }
    }
}

std::vector<QCPAxisRect*> addAxisRects(QCustomPlot& plot, const ChartSettings& settings,
                                       int firstRow, QCPMarginGroup* margins) {
    std::vector<QCPAxisRect*> rects;
    const unsigned count = settings.axisCount();
    for (unsigned i = 0; i < count; ++i) {
        auto* rect = new QCPAxisRect(&plot);
        const int row = firstRow + static_cast<int>(i);
        plot.plotLayout()->addElement(row, 0, rect);
        const float share =
            i < settings.axisProportions.size() ? settings.axisProportions[i] : 1.0F;
        // Stretch factors must be above zero, hence the floor. Proportions of 2 and 0 for three
        // axes give 2, 0.01 and, for the missing one, 1.
        plot.plotLayout()->setRowStretchFactor(row, std::max(0.01, static_cast<double>(share)));
        // The shared group gives all rects the same left and right margins, so their x axes line
        // up even when the value labels differ in width.
        rect->setMarginGroup(QCP::msLeft | QCP::msRight, margins);
        const auto style = settings.yAxes.find(i);
        styleYAxis(*rect->axis(QCPAxis::atLeft),
                   style == settings.yAxes.end() ? YAxisStyle{} : style->second);
        styleXAxis(*rect->axis(QCPAxis::atBottom), settings, i + 1 == count);
        applyInteractions(*rect, settings);
        rects.push_back(rect);
    }
    linkXAxes(rects);
    return rects;
}

QCPAxisRect& rectOf(const std::vector<QCPAxisRect*>& rects, unsigned axis) {
    // An axis number without a rect falls back to the first one; the list must not be empty.
    return *rects[axis < rects.size() ? axis : 0];
}

void addSubsets(QCustomPlot& plot, const std::vector<QCPAxisRect*>& rects,
                const ChartSettings& settings, const std::vector<SubsetSeries>& series,
                std::map<unsigned, QCPGraph*>& graphs) {
    for (unsigned subset = 0; subset < settings.subsets && subset < series.size(); ++subset) {
        const PlottingMethod method = settings.methodOf(subset);
        // Contour subsets get no graph and so no entry in graphs; addContour draws the contour
        // data instead.
        if (method == PlottingMethod::contour) {
            continue;
        }
        QCPAxisRect& rect = rectOf(rects, settings.axisOf(subset));
        QCPGraph* graph = plot.addGraph(rect.axis(QCPAxis::atBottom), rect.axis(QCPAxis::atLeft));
        // Adaptive sampling draws a long series as the extremes of each pixel
        // column, so no spike is lost.
        graph->setData(series[subset].points());
        graph->setAdaptiveSampling(true);
        styleGraph(*graph, settings.styleOf(subset), method);
        graph->setSelectable(settings.dataSelection ? QCP::stSingleData : QCP::stNone);
        graphs[subset] = graph;
    }
}

// The legend goes in the top right corner of the top plot area, or into a
// row of its own inserted above the plot areas at that row.
void addLegend(QCustomPlot& plot, int row, QCPAxisRect& top, const ChartSettings& settings,
               const std::map<unsigned, QCPGraph*>& graphs) {
    if (settings.legend.empty()) {
        return;
    }
    // Created without a plot; the layout it is added to takes ownership and ties it to the plot.
    // Both the layer name and addToLegend need that, so they come after the placement.
    auto* legend = new QCPLegend;
    if (settings.legendPlacement == LegendPlacement::abovePlots) {
        // Puts the entries side by side in one row.
        legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);
        plot.plotLayout()->insertRow(row);
        plot.plotLayout()->addElement(row, 0, legend);
        plot.plotLayout()->setRowStretchFactor(row, 0.01);
    } else {
        top.insetLayout()->addElement(legend, Qt::AlignTop | Qt::AlignRight);
    }
    legend->setLayer("legend");
    // Entries follow the order of the setting, not the subset numbers. Subsets without a graph are
    // skipped, and a repeated number gives one entry, as a plottable joins a legend only once.
    for (const unsigned subset : settings.legend) {
        const auto graph = graphs.find(subset);
        if (graph != graphs.end()) {
            graph->second->addToLegend(legend);
        }
    }
    // A row of its own keeps the height of its entries in a low chart.
    if (settings.legendPlacement == LegendPlacement::abovePlots) {
        // Has to follow the loop above, since the hint is worked out from the entries already
        // added.
        legend->setMinimumSize(0, legend->minimumOuterSizeHint().height());
    }
}

// bands must not be empty; addContour checks this. With no positive step or a range of no size,
// only the two end stops remain and the scale has a single colour, which also avoids dividing by
// zero.
QCPColorGradient gradientOf(const std::vector<PackedColor>& bands, double step,
                            const QCPRange& values) {
    QCPColorGradient gradient;
    gradient.clearColorStops();
    gradient.setColorStopAt(0.0, toQColor(bands.front()));
    gradient.setColorStopAt(1.0, toQColor(bands.front()));
    if (step > 0 && values.size() > 0) {
        for (std::size_t band = 0; band < bands.size(); ++band) {
            // With a step of 10 over values 0 to 40, band 1 starts at 0.25 and band 3 at 0.75.
            // Bands beyond the range are all clamped to 1.0, where the last one sets the colour.
            const double position = std::min(1.0, static_cast<double>(band) * step / values.size());
            gradient.setColorStopAt(position, toQColor(bands[band]));
        }
    }
    return gradient;
}

void addContour(QCustomPlot& plot, QCPAxisRect& rect, int row, const ChartSettings& settings,
                QCPMarginGroup* margins) {
    if (settings.chartMethod != PlottingMethod::contour || settings.contour.rows == 0 ||
        settings.contourColors.empty()) {
        return;
    }
    auto* contour =
        new ContourPlottable(rect.axis(QCPAxis::atBottom), rect.axis(QCPAxis::atLeft),
                             settings.contour, settings.contourColors, settings.contourStep);
    auto* scale = new QCPColorScale(&plot);
    // Stands beside the first plot area. If the legend later inserts a row above, both move down
    // together.
    plot.plotLayout()->addElement(row, 1, scale);
    scale->setType(QCPAxis::atRight);
    scale->setLabel(QString::fromStdString(settings.zLabel));
    scale->setDataRange(contour->dataRange());
    scale->setGradient(
        gradientOf(settings.contourColors, settings.contourStep, contour->dataRange()));
    // Sharing the top and bottom margins with the rect makes the scale as tall as the plot area.
    scale->setMarginGroup(QCP::msTop | QCP::msBottom, margins);
    rect.setMarginGroup(QCP::msLeft | QCP::msRight | QCP::msTop | QCP::msBottom, margins);
}

// Points of one curve on one axis. It holds either a connected line or a group of marks with the
// same look; for marks the colour comes from the map key instead.
struct Polyline {
    unsigned axis;
    PackedColor color;
    QVector<double> x;
    QVector<double> y;
};

void addPolyline(const std::vector<QCPAxisRect*>& rects, const Polyline& line) {
    QCPAxisRect& rect = rectOf(rects, line.axis);
    // A curve keeps the points in the order given, while a graph would sort them by x and spoil a
    // line that runs backwards or straight up.
    auto* curve = new QCPCurve(rect.axis(QCPAxis::atBottom), rect.axis(QCPAxis::atLeft));
    curve->setData(line.x, line.y);
    curve->setPen(QPen(toQColor(line.color), 2));
}

// The corners met so far of the rectangle that the next fill closes.
struct RectangleCorners {
    std::optional<Annotation> topLeft;
    std::optional<Annotation> bottomRight;
};

// Behind the curves and the grid, clipped to the axis rect.
void addRectangle(QCustomPlot& plot, const std::vector<QCPAxisRect*>& rects,
                  RectangleCorners& corners, const Annotation& fill) {
    // Drawn only when both corners have been met on the same axis as the fill.
    if (corners.topLeft && corners.bottomRight && corners.topLeft->axis == fill.axis &&
        corners.bottomRight->axis == fill.axis) {
        QCPAxisRect& rect = rectOf(rects, fill.axis);
        auto* item = new QCPItemRect(&plot);
        item->setLayer("background");
        item->setClipAxisRect(&rect);
        for (const auto& [position, corner] :
             {std::pair{item->topLeft, *corners.topLeft},
              std::pair{item->bottomRight, *corners.bottomRight}}) {
            position->setAxes(rect.axis(QCPAxis::atBottom), rect.axis(QCPAxis::atLeft));
            position->setCoords(corner.x, corner.y);
        }
        item->setPen(Qt::NoPen);
        item->setBrush(toQColor(fill.color));
    }
    // Cleared whether or not a rectangle was drawn, so a stray corner cannot end up in a later
    // one.
    corners = {};
}

void addAnnotations(QCustomPlot& plot, const std::vector<QCPAxisRect*>& rects,
                    const ChartSettings& settings) {
    if (!settings.annotationsShown) {
        return;
    }
    std::optional<Polyline> open;
    RectangleCorners corners;
    // Marks that share axis, type and colour are collected into one curve, instead of a plottable
    // for each mark.
    std::map<std::tuple<unsigned, int, PackedColor>, Polyline> marks;
    for (const auto& [index, annotation] : settings.annotations) {
        if (annotation.type == AnnotationType::rectangleTopLeft) {
            corners.topLeft = annotation;
        } else if (annotation.type == AnnotationType::rectangleBottomRight) {
            corners.bottomRight = annotation;
        } else if (annotation.type == AnnotationType::rectangleFill) {
            addRectangle(plot, rects, corners, annotation);
        } else if (isPolylineAnnotation(annotation.type)) {
            // A line also begins at a point that has no open line. A new start while one is open
            // first draws the open one: start, point, start, end gives two curves of two points
            // each.
            if (annotation.type == AnnotationType::lineStart || !open) {
                if (open) {
                    addPolyline(rects, *open);
                }
                // The first point decides the axis and colour of the whole line.
                open = Polyline{annotation.axis, annotation.color, {}, {}};
            }
            open->x << annotation.x;
            open->y << annotation.y;
            if (annotation.type == AnnotationType::lineEnd) {
                addPolyline(rects, *open);
                open.reset();
            }
        } else if (annotationMark(annotation.type, annotation.color).shape() !=
                   QCPScatterStyle::ssNone) {
            Polyline& group =
                marks[{annotation.axis, static_cast<int>(annotation.type), annotation.color}];
            group.axis = annotation.axis;
            group.x << annotation.x;
            group.y << annotation.y;
        }
    }
    // A line that never met its end is still drawn.
    if (open) {
        addPolyline(rects, *open);
    }
    for (const auto& [key, group] : marks) {
        QCPAxisRect& rect = rectOf(rects, group.axis);
        auto* curve = new QCPCurve(rect.axis(QCPAxis::atBottom), rect.axis(QCPAxis::atLeft));
        curve->setData(group.x, group.y);
        // Without this the curve would join the separate marks with a line.
        curve->setLineStyle(QCPCurve::lsNone);
        curve->setScatterStyle(
            annotationMark(static_cast<AnnotationType>(std::get<1>(key)), std::get<2>(key)));
    }
}

} // namespace

std::vector<QCPAxisRect*> buildScene(QCustomPlot& plot, const ChartSettings& settings,
                                     const std::vector<SubsetSeries>& series) {
    clearScene(plot);
    const int firstRow = addTitles(plot, settings);
    // A child of the plot, which is how clearScene finds and deletes it at the next build.
    auto* margins = new QCPMarginGroup(&plot);
    const std::vector<QCPAxisRect*> rects = addAxisRects(plot, settings, firstRow, margins);
    std::map<unsigned, QCPGraph*> graphs;
    addSubsets(plot, rects, settings, series, graphs);
    addContour(plot, *rects.front(), firstRow, settings, margins);
    addAnnotations(plot, rects, settings);
    // Last, because inserting the legend's row shifts the plot areas down and firstRow no longer
    // points at the first of them.
    addLegend(plot, firstRow, *rects.front(), settings, graphs);
    return rects;
}

} // namespace chart
