/*
 * Hosts a chart in a child widget of the dockable pane and passes that widget's resizes on to the
 * chart. It also maps the subset sink's calls to the chart container's, where the subset number
 * comes last.
 */
#include "viewer/panes/windows/charts/GraphPane.h"

#include "hiveaccess/HiveAccess.h"

#include <QEvent>
#include <QResizeEvent>

GraphPane::GraphPane(const QString& caption, CChildFrame* owner, int chartId,
                     chart::ChartKitFactory factory)
    : ViewerDockablePane(caption, owner),
      GraphContainer(GraphType::twoDimensional, std::move(factory)), m_chartId(chartId),
      m_chartHost(new QWidget(this)) {
    setWidget(m_chartHost);
    m_chartHost->installEventFilter(this);
}

GraphPane::~GraphPane() {
    // The chart window goes before the pane that holds it.
    OnDestroy();
}

bool GraphPane::storedErrorGraph() {
    return HiveAccess::getValue("errorGraph", HiveAccess::keyOmbrel2Preferences, false,
                                HKEY_CURRENT_USER);
}

int GraphPane::OnCreate() {
    // The host widget must exist by now; the chart starts at its present size and follows it
    // through eventFilter.
    return GraphContainer::OnCreate(m_chartHost->rect(), m_chartHost, m_chartId);
}

bool GraphPane::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_chartHost && event->type() == QEvent::Resize) {
        const QSize size = static_cast<QResizeEvent*>(event)->size();
        OnSize(size.width(), size.height());
    }
    // The resize is not consumed here; the base filter decides whether the host receives it.
    return ViewerDockablePane::eventFilter(watched, event);
}

void GraphPane::setPointCount(unsigned points) {
    setNPoints(points);
}

void GraphPane::fillSubset(unsigned subset, std::span<const double> x, std::span<const double> y) {
    fillGraph(x, y, subset);
}
