/*
 * Draws electrodes and segments through the chart container and turns mouse clicks back into
 * electrode ids. Callers first size the chart with setNPoints and setNSubsets, then fill it;
 * fillPoints also keeps copies of coordinates and ids, which electrodeAt searches after a click.
 * Markers are annotations over the points and are rebuilt from the public marker members by
 * refreshAnnotations.
 */
#include "viewer/map/windows/plots/PositionGraph.h"

#include "journal/Journal.h"
#include "platform/chronokit/TimerChrono.h"

#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <qcustomplot.h>
#include <stdexcept>
#include <utility>

namespace {

// A press and release this far apart or less is a click, not a zoom drag.
constexpr int s_click_slack = 3;

} // namespace

PositionGraph::PositionGraph(PointClicked onPointClicked)
    : GraphContainer(GraphType::twoDimensional), m_onPointClicked(std::move(onPointClicked)) {}

PositionGraph::~PositionGraph() {
    OnDestroy();
}

void PositionGraph::Create(const QRect& rectangle, QWidget* parent, int controlId) {
    // Changing the parent hides a widget, so show has to follow.
    setParent(parent);
    setGeometry(rectangle);
    show();
    // The chart's rectangle starts at (0, 0) because it is relative to this widget. The event
    // filter can be installed only after this call has made the chart.
    OnCreate(QRect(QPoint(0, 0), rectangle.size()), this, controlId);
    if (QCustomPlot* chart = chartWindow())
        chart->installEventFilter(this);
}

void PositionGraph::setTitle(const std::string& title) {
    GraphContainer::setTitle(title, "");
}

void PositionGraph::setNSubsets(unsigned subsets) {
    GraphContainer::setNSubsets(subsets);
    m_subsetCount = subsets;
}

void PositionGraph::initGraph() {
    setTitle("");
    setXaxis("");
    setNSubsets(1);
    setNPoints(0);
    setYaxis("", 0, 0, 0, 255, 0);
    setColor(0, 0, 0, 255, 0);
    setPlottingMethod(PlottingMethod::points, 0, PointType::filledDot);
    redraw();
}

void PositionGraph::fillPoints(const std::vector<double>& x, const std::vector<double>& y,
                               const std::vector<std::uint64_t>& ids) {
    if (getXData(0).size() < x.size())
        throw std::range_error("invalid number of points");
    fillGraph(x, y, 0);
    // The three lists are parallel: an index stands for the same electrode in each. They change
    // only after the size check, so a refused call leaves the old ones in use for clicks.
    m_x = x;
    m_y = y;
    m_ids = ids;
}

void PositionGraph::fillGraphTarkel(const std::set<Segment>& segments) {
    TimerChrono timer;
    timer.start();
    // Subset 0 belongs to the points, hence the one extra. With two subsets, one segment passes (2
    // < 2 is false) and two are refused (2 < 3).
    if (m_subsetCount < segments.size() + 1)
        throw std::range_error("invalid number of subsets");
    unsigned subset = 1;
    // The set yields distinct segments in sorted order, so equal ones share a subset.
    for (const auto& [x0, y0, x1, y1] : segments) {
        setPlottingMethod(PlottingMethod::pointsAndLine, subset, PointType::star);
        setColor(0, 0, 0, 255, subset);
        const double xs[] = {x0, x1};
        const double ys[] = {y0, y1};
        fillGraph(xs, ys, subset);
        ++subset;
    }
    timer.stop();
    Journal::timer() << "PositionGraph::fillGraphTarkel"
                     << " : " << timer.toString() << std::endl;
}

void PositionGraph::refreshAnnotations() {
    // Clears every slot used so far, since the new markers may be fewer than the old ones.
    for (unsigned index = 0; index < m_annotationCount; ++index)
        unsetAnnotation(index);
    showAnnotation(true, true);
    PositionMarkerSets sets{deviceElectrodes, channelElectrodes, std::nullopt};
    if (hasSelectedElectrode)
        sets.selectedElectrode = selectedElectrode;
    unsigned index = 0;
    for (const PositionMarker& marker : positionMarkers(sets)) {
        setAnnotation(marker.point.first, marker.point.second, AnnotationType::largeDot, marker.red,
                      marker.green, marker.blue, 0, index);
        ++index;
    }
    // The count only grows. After five markers and then two, slots 0 and 1 are in use but the
    // count stays 5, so the next call clears all five again.
    m_annotationCount = std::max(m_annotationCount, index);
    redraw();
}

QCustomPlot* PositionGraph::chartWindow() const {
    return findChild<QCustomPlot*>();
}

QPointF PositionGraph::pixelOf(double x, double y) const {
    const QCustomPlot* chart = chartWindow();
    if (chart == nullptr || chart->graphCount() == 0)
        return {std::nan(""), std::nan("")};
    // The axes of subset 0 convert the point, so the result follows the chart's current zoom.
    const QCPGraph* points = chart->graph(0);
    return {points->keyAxis()->coordToPixel(x), points->valueAxis()->coordToPixel(y)};
}

std::optional<std::uint64_t> PositionGraph::electrodeAt(QPoint pixel) const {
    std::optional<std::uint64_t> nearest;
    double nearestDistance = s_click_tolerance;
    // Stops at the shortest of the three lists, so a point without an id is not reported.
    for (std::size_t i = 0; i < m_ids.size() && i < m_x.size() && i < m_y.size(); ++i) {
        const QPointF point = pixelOf(m_x[i], m_y[i]);
        const double distance = std::hypot(point.x() - pixel.x(), point.y() - pixel.y());
        // The limit shrinks to the best distance found, and of two points equally far the later
        // one wins. Without a chart the distance is NaN, the comparison fails and nothing is
        // found.
        if (distance <= nearestDistance) {
            nearestDistance = distance;
            nearest = m_ids[i];
        }
    }
    return nearest;
}

void PositionGraph::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    OnSize(width(), height());
}

// A left click released where it was pressed on an electrode's point
// reports the electrode; a drag stays the chart's zoom.
bool PositionGraph::eventFilter(QObject* watched, QEvent* event) {
    if (watched == chartWindow() && event->type() == QEvent::MouseButtonPress)
        m_pressedAt = static_cast<QMouseEvent*>(event)->position().toPoint();
    if (watched == chartWindow() && event->type() == QEvent::MouseButtonRelease) {
        const auto* release = static_cast<QMouseEvent*>(event);
        const QPoint at = release->position().toPoint();
        if (release->button() == Qt::LeftButton &&
            (at - m_pressedAt).manhattanLength() <= s_click_slack) {
            if (const std::optional<std::uint64_t> id = electrodeAt(at))
                m_onPointClicked(*id);
        }
    }
    // The base returns false, so the chart still receives the press and the release for its own
    // zoom.
    return QWidget::eventFilter(watched, event);
}
