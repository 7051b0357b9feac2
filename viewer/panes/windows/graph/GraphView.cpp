/*
 * Turns the layout members into subsets, axes and titles of the inherited chart container, and
 * mouse clicks on the plot into splits. Markers, split lines and rejected stacks are left to
 * WaveAnnotations, which calls back through the private AnnotationSink overrides to put them on
 * the chart. A click goes from the event filter through clickAt and chartClicked to splitAtClick,
 * which works on the document's split grid and emits a signal. createChart runs from the
 * constructor, while setupGraph may run again later and leaves the chart without points.
 */
#include "viewer/panes/windows/graph/GraphView.h"

#include "chartbridge/QCustomPlotKit.h"
#include "platform/chronokit/HighPrecisionTime.h"
#include "signalcore/model/InjectionResult.h"
#include "signalcore/processing/IV_SynchronizedInjection.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/document/splitting/SplitStartWindowModel.h"
#include "viewer/panes/core/graph/ChartTime.h"
#include "viewer/panes/core/wavelayout/SplitClick.h"
#include "viewer/panes/windows/graph/GraphTexts.h"
#include "viewer/shell/core/frame/FrameState.h"
#include "viewer/shell/core/startup/ApplicationState.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <qcustomplot.h>
#include <string>

namespace {

// A press and release this close together are a click, as for QCustomPlot.
constexpr int s_click_distance = 3;

// Cuts the relative time at its decimal point, so the axis title carries no fraction; a text
// without a point stays whole, since find then gives npos.
std::string offsetText(int gmtOffsetSeconds) {
    const std::string text = HighPrecisionTime(gmtOffsetSeconds, 0).getRelativeTime();
    return text.substr(0, text.find('.'));
}

} // namespace

GraphView::GraphView(COmbrel2Doc& document, FrameState& frame, QWidget* parent)
    : GraphView(document, frame, chart::qcustomplotFactory(), parent) {}

// showPPS and showSP are copied from the frame here, so a later change in the frame reaches the
// chart only when the owner sets them and calls setupGraph. While showFilterData is set, SP starts
// off even if the frame's showSP is true.
GraphView::GraphView(COmbrel2Doc& document, FrameState& frame, chart::ChartKitFactory factory,
                     QWidget* parent)
    : QWidget(parent), GraphContainer(GraphType::twoDimensional, std::move(factory)),
      showPPS(frame.showPPS), showSP(frame.showSP && !frame.showFilterData), m_document(document),
      m_frame(frame) {
    createChart();
}

// OnDestroy runs while the members and both bases still exist, as a destructor's body comes before
// their destruction.
GraphView::~GraphView() {
    OnDestroy();
}

void GraphView::createChart() {
    OnCreate(rect(), this, chartId);
    const AppLanguage language = m_document.context().app.language;
    setLanguage(language);
    setXaxis(m_frame.enabledDateTimeMode ? graphText<50>(language)
                                         : graphText<14>(language) + " (s)");
    // The curves run across the whole width up to their last points, where
    // a legend inside the plot areas would cover them.
    setLegendPlacement(chart::LegendPlacement::abovePlots);
    setupGraph();
    setHZoomWindow(true);
    showAnnotation(true, true);
    redraw();
    // The plot is found by its object name, the digits of chartId, so this has to follow OnCreate.
    // If the chart kit makes no QCustomPlot of that name, m_plot stays null and clicks are not
    // watched.
    m_plot = findChild<QCustomPlot*>(QString::number(chartId));
    if (m_plot != nullptr) {
        m_plot->installEventFilter(this);
    }
}

// The numbers of subsets and axes are set before the styles and titles, which are given by index.
// The reset hands the new layout to m_annotations, where layout() reads it, so callers should ask
// for subset numbers only after this has run.
void GraphView::setupGraph() {
    const WaveLayout layout(showPPS, showSP, iAxisCount, vAxisCount);
    setNSubsets(static_cast<unsigned>(layout.subsets().size()));
    styleSubsets(layout);
    setAxises(layout.subsetsPerAxis(), layout.heights());
    titleAxes(layout);
    m_annotations.reset(layout);
    setNPoints(0);
}

void GraphView::styleSubsets(const WaveLayout& layout) {
    for (unsigned subset = 0; subset < layout.subsets().size(); ++subset) {
        const WaveCurve curve = layout.subsets()[subset].curve;
        const chart::PackedColor color = colorOf(curve);
        setColor(chart::redOf(color), chart::greenOf(color), chart::blueOf(color), 255, subset);
        setPlottingMethod(methodOf(curve), subset, PointType::dot);
    }
}

void GraphView::titleAxes(const WaveLayout& layout) {
    const AppLanguage language = m_document.context().app.language;
    for (unsigned axis = 0; axis < layout.axes().size(); ++axis) {
        const WaveAxis& shown = layout.axes()[axis];
        // Channels count from 0 but are titled from 1, so the current axis of channel 0 reads
        // "Current 1" in English. plotGraphData later puts its own title on the axis of each V
        // curve it plots.
        const std::string number = std::to_string(shown.channel + 1);
        std::string title;
        if (shown.kind == WaveAxisKind::pps) {
            title = "PPS";
        } else if (shown.kind == WaveAxisKind::current) {
            title = graphText<13>(language) + " " + number;
        } else if (shown.kind == WaveAxisKind::voltage) {
            title = graphText<149>(language) + " " + number;
        }
        const chart::PackedColor color = colorOf(shown.kind);
        setYaxis(title, chart::redOf(color), chart::greenOf(color), chart::blueOf(color), 255,
                 axis);
    }
}

// plotGraphData passes the frame's date-time mode in here. splitAtClick reads the same frame field
// to turn an x back into a time, so axis and clicks agree only while the two modes match.
void GraphView::setTimeAxisMode(bool dateTime, int gmtOffset) {
    const AppLanguage language = m_document.context().app.language;
    enabledDateTimeMode(dateTime);
    setXaxis(dateTime ? graphText<50>(language) + " (" + graphText<204>(language) + " " +
                            offsetText(gmtOffset) + ")"
                      : graphText<14>(language) + " (s)");
}

void GraphView::drawVChannelMarkers(double x1, double x2, unsigned v) {
    m_annotations.drawVChannelMarkers(x1, x2, v);
}

void GraphView::drawIChannelMarkers(double x1, double x2, unsigned i) {
    m_annotations.drawIChannelMarkers(x1, x2, i);
}

void GraphView::removeVChannelMarkers(unsigned v) {
    m_annotations.removeVChannelMarkers(v);
}

void GraphView::removeIChannelMarkers(unsigned i) {
    m_annotations.removeIChannelMarkers(i);
}

void GraphView::drawSplits(const std::map<double, bool>& iSplits,
                           const std::map<double, bool>& vSplits,
                           const std::set<unsigned>& channels) {
    m_annotations.drawSplits(iSplits, vSplits, channels);
}

void GraphView::removeAllSplits() {
    m_annotations.removeAllSplits();
}

std::set<std::uint64_t>::const_iterator GraphView::removeSplitRemove(std::uint64_t n) {
    return m_annotations.removeSplitRemove(n);
}

void GraphView::updateRejectedStacks(COmbrel2Doc& document, bool showOnlyOverlap, bool dateTime) {
    // Without a first time a default HighPrecisionTime serves as the origin, so the conversion can
    // still be built.
    const auto first = document.getFirstTime(showOnlyOverlap);
    const ChartTime chartTime = ChartTime::of(dateTime, first ? *first : HighPrecisionTime(),
                                              document.getDisplayGmtOffset());
    // The callback gives the x span of one stack. The injection result wins over the synchronised
    // injection; with neither, both times keep their default and the span starts and stops at the
    // same x.
    m_annotations.updateRejectedStacks(document.rejectedStacks, [&](std::uint64_t stack) {
        HighPrecisionTime start;
        HighPrecisionTime stop;
        if (document.injectionResult) {
            start = document.injectionResult->getVStartTime(stack);
            stop = document.injectionResult->getVStopTime(stack);
        } else if (document.synchronizedInjection) {
            start = document.synchronizedInjection->getVStartTime(stack);
            stop = document.synchronizedInjection->getVStopTime(stack);
        }
        return std::pair{chartTime.x(start), chartTime.x(stop)};
    });
}

const std::set<std::uint64_t>& GraphView::rejectedStacksShown() const {
    return m_annotations.rejectedStacksShown();
}

const std::set<std::uint64_t>& GraphView::splitLinesShown() const {
    return m_annotations.splitLinesShown();
}

const std::set<std::uint64_t>& GraphView::removedSegmentsShown() const {
    return m_annotations.removedSegmentsShown();
}

// One of the callbacks for m_annotations: unpacks the colour and passes the annotation on under
// the index that hideAnnotation later takes to remove it.
void GraphView::placeAnnotation(unsigned index, const chart::Annotation& annotation) {
    setAnnotation(annotation.x, annotation.y, annotation.type, chart::redOf(annotation.color),
                  chart::greenOf(annotation.color), chart::blueOf(annotation.color),
                  annotation.axis, index);
}

void GraphView::hideAnnotation(unsigned index) {
    unsetAnnotation(index);
}

double GraphView::axisMinimum(unsigned axis) const {
    return getMinAxis(axis);
}

double GraphView::axisMaximum(unsigned axis) const {
    return getMaxAxis(axis);
}

double GraphView::xMaximum() const {
    return getXMax();
}

void GraphView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    OnSize(event->size().width(), event->size().height());
}

// Recognises a left click on the plot from a press and a release at most three pixels apart,
// horizontal and vertical distance added. Pressed at (100, 50), a release at (102, 51) gives 2 + 1
// = 3 and is a click; one at (102, 52) gives 4 and is taken as a drag.
bool GraphView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_plot) {
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            m_pressedAt = mouse->position().toPoint();
        }
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint position = mouse->position().toPoint();
        if (mouse->button() == Qt::LeftButton && m_pressedAt &&
            (position - *m_pressedAt).manhattanLength() <= s_click_distance) {
            if (const std::optional<ChartClick> click = clickAt(position, mouse->modifiers())) {
                chartClicked(*click);
            }
        }
        // The release of any button forgets the press, so a later release without its own left
        // press cannot count as a click.
        m_pressedAt.reset();
    }
    // Returning false lets the plot handle the event as well, which keeps its own mouse handling
    // working.
    return false;
}

std::optional<GraphView::ChartClick> GraphView::clickAt(const QPoint& position,
                                                        Qt::KeyboardModifiers modifiers) const {
    // The cast relies on m_plot having been found as a QCustomPlot, and the event filter calls
    // this only for events of that plot, so it is not null here.
    const QList<QCPAxisRect*> rects = static_cast<QCustomPlot*>(m_plot)->axisRects();
    for (qsizetype axis = 0; axis < rects.size(); ++axis) {
        // The position in the list of rectangles serves as the axis number. The strict test leaves
        // out the border pixels, so a click on the frame of an axis or between two axes gives no
        // result.
        if (rects[axis]->rect().contains(position, true)) {
            return ChartClick{static_cast<unsigned>(axis),
                              rects[axis]->axis(QCPAxis::atBottom)->pixelToCoord(position.x()),
                              modifiers};
        }
    }
    return std::nullopt;
}

// A click without Ctrl does nothing here. Only that one flag is tested, so Ctrl held together with
// Shift still splits.
void GraphView::chartClicked(const ChartClick& click) {
    if (click.modifiers.testFlag(Qt::ControlModifier)) {
        splitAtClick(click.x);
    }
}

// The click's time is read with the conversion the curves were drawn with.
void GraphView::splitAtClick(double x) {
    // A split needs the window to exist, to be visible and to have a grid; otherwise the click is
    // dropped silently.
    const std::shared_ptr<SplitStartWindowModel>& window = m_document.splitStartWindow;
    if (!window || !window->isVisible() || window->splitGrid() == nullptr) {
        return;
    }
    // The first time is the origin of the x axis, so without it the click cannot be turned into a
    // time.
    const auto first = m_document.getFirstTime(m_frame.showOnlyOverlap);
    if (!first) {
        return;
    }
    const ChartTime chartTime =
        ChartTime::of(m_frame.enabledDateTimeMode, *first, m_document.getDisplayGmtOffset());
    addSplitAt(*window->splitGrid(), chartTime.time(x));
    // Emitted last, so a directly connected slot reads the grid after addSplitAt has worked on it.
    emit splitRowsChanged();
}
