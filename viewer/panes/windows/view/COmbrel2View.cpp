/*
 * Shows the wave chart of a document and turns mouse input on it into stack selection. The nested
 * Chart adapts the view to the interface the hub works with, so the hub's drawing calls come back
 * to the view through it. In the other direction the view forwards document hints, undone zooms
 * and stack clicks to the hub. Clicks and cursor depend on the frame's reject-stack mode, which is
 * read again at each event.
 */
#include "viewer/panes/windows/view/COmbrel2View.h"

#include "chartbridge/ChartTypes.h"
#include "chartbridge/QCustomPlotKit.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/panes/core/view/ViewChart.h"
#include "viewer/panes/windows/graph/WavePlot.h"
#include "viewer/shell/core/frame/FrameState.h"
#include "viewer/shell/core/startup/ApplicationState.h"

#include <QMouseEvent>
#include <qcustomplot.h>

// The wave chart as the hub drives it.
class COmbrel2View::Chart : public ViewChart {
public:
    explicit Chart(COmbrel2View& view) : m_view(view) {}

    void redraw() override { m_view.redraw(); }
    // No value means that the chart has no zoom of its own set; otherwise getZoom fills both
    // bounds through its reference parameters.
    std::optional<std::pair<double, double>> zoom() const override {
        if (!m_view.isZoom()) {
            return std::nullopt;
        }
        std::pair<double, double> bounds;
        m_view.getZoom(bounds.first, bounds.second);
        return bounds;
    }
    void setZoom(double minimum, double maximum) override { m_view.setZoom(minimum, maximum); }
    void unZoom() override { m_view.unZoom(); }
    std::pair<double, double> dataRange() const override {
        return {m_view.getXMin(), m_view.getXMax()};
    }
    bool showsPPS() const override { return m_view.showPPS; }
    void setShowPPS(bool shown) override {
        // The flag changes before setupGraph, so that the axes are set up with the new value.
        m_view.showPPS = shown;
        m_view.setupGraph();
    }
    bool showsSP() const override { return m_view.showSP; }
    void setShowSP(bool shown) override {
        m_view.showSP = shown;
        m_view.setupGraph();
    }
    void plot(const IVGraphData& data) override { plotGraphData(m_view, data); }
    void clearGraph() override {
        if (m_view.vAxisCount != 0) {
            m_view.vAxisCount = 0;
            m_view.setupGraph();
        }
        if (m_view.iAxisCount != 0) {
            m_view.iAxisCount = 0;
            m_view.setupGraph();
        }
        m_view.setNPoints(0);
        m_view.redraw();
    }
    void removeAllSplits() override { m_view.removeAllSplits(); }
    void drawSplits(const std::map<double, bool>& iSplits, const std::map<double, bool>& vSplits,
                    const std::set<unsigned>& channels) override {
        m_view.drawSplits(iSplits, vSplits, channels);
    }
    void updateRejectedStacks() override {
        // The frame's modes are read at the call, so a changed overlap or date-time mode takes
        // effect at the next update.
        const FrameState& frame = m_view.frame();
        m_view.updateRejectedStacks(m_view.document(), frame.showOnlyOverlap,
                                    frame.enabledDateTimeMode);
    }

private:
    COmbrel2View& m_view;
};

namespace {

StackClickMode modeOf(Qt::KeyboardModifiers modifiers) {
    // Shift is tested first, so Shift and Ctrl together select a range.
    if (modifiers.testFlag(Qt::ShiftModifier)) {
        return StackClickMode::range;
    }
    return modifiers.testFlag(Qt::ControlModifier) ? StackClickMode::toggle : StackClickMode::only;
}

} // namespace

COmbrel2View::COmbrel2View(COmbrel2Doc& document, QWidget* parent)
    : COmbrel2View(document, chart::qcustomplotFactory(), parent) {}

// The chart has to exist before the hub, which is handed a reference to it; the header declares
// m_chart first, which gives this order and destroys the hub before the chart.
COmbrel2View::COmbrel2View(COmbrel2Doc& document, chart::ChartKitFactory factory, QWidget* parent)
    : GraphView(document, document.context().frame, std::move(factory), parent),
      m_chart(std::make_unique<Chart>(*this)), m_hub(document, *m_chart) {}

// Defined here, where Chart is complete; the header only declares it, and unique_ptr needs the
// full type to delete it.
COmbrel2View::~COmbrel2View() = default;

void COmbrel2View::setPanes(ViewPanes* panes) {
    m_hub.setPanes(panes);
}

void COmbrel2View::OnInitialUpdate(ViewMainFrame* mainFrame) {
    // The language is set first, so that it is in place when the hub starts its work.
    setLanguage(document().context().app.language);
    m_hub.OnInitialUpdate(mainFrame);
}

void COmbrel2View::OnUpdate(std::int64_t hint) {
    m_hub.OnUpdate(hint);
}

int COmbrel2View::OnCommand(unsigned wparam, long lparam) {
    GraphView::OnCommand(wparam, lparam);
    // The notification code sits above the low 16 bits of wparam: 0x00050003 carries code 5. The
    // base class has handled the command by then.
    if ((wparam >> 16U) == chart::s_undo_zoom_notification) {
        m_hub.zoomUndone();
    }
    return 0;
}

void COmbrel2View::chartClicked(const ChartClick& click) {
    if (frame().rejectStackMode && layout().vAxisCount() > 0 &&
        click.axis == layout().ppsAxisCount() + layout().iAxisCount()) {
        m_hub.stackClicked(click.x, modeOf(click.modifiers));
        return;
    }
    GraphView::chartClicked(click);
}

bool COmbrel2View::eventFilter(QObject* watched, QEvent* event) {
    auto* plot = qobject_cast<QCustomPlot*>(watched);
    // Only the cursor is changed here; the event still goes on to the base class, whose result is
    // returned.
    if (plot != nullptr && event->type() == QEvent::MouseMove && frame().rejectStackMode) {
        if (overFirstVAxis(static_cast<QMouseEvent*>(event)->position())) {
            plot->setCursor(Qt::PointingHandCursor);
        } else {
            plot->unsetCursor();
        }
    }
    return GraphView::eventFilter(watched, event);
}

bool COmbrel2View::overFirstVAxis(const QPointF& position) const {
    // The plot is looked up by its object name, the chart's id as text, and may not be found.
    const auto* plot = findChild<QCustomPlot*>(QString::number(chartId));
    const unsigned axis = layout().ppsAxisCount() + layout().iAxisCount();
    if (plot == nullptr || layout().vAxisCount() == 0 ||
        axis >= static_cast<unsigned>(plot->axisRects().size())) {
        return false;
    }
    const QCPAxisRect* rect = plot->axisRects().at(static_cast<qsizetype>(axis));
    // The pixel is converted to the axis's own units, so that it can be compared with the data's
    // range: inside the axis rectangle but left of the first or right of the last data point does
    // not count.
    const double x = rect->axis(QCPAxis::atBottom)->pixelToCoord(position.x());
    return rect->rect().contains(position.toPoint()) && x >= getXMin() && x <= getXMax();
}
