#pragma once

#include "chartbridge/GraphContainer.h"
#include "viewer/panes/core/chartdata/SubsetSink.h"
#include "viewer/shell/windows/style/ViewerDockablePane.h"

#include <QString>

class QEvent;
class QObject;

// A dockable pane of a child frame whose whole content is one 2-D chart,
// which follows the pane's size. The kinds of pane create the chart when
// they are built and lay it out.
class GraphPane : public ViewerDockablePane, public GraphContainer, protected SubsetSink {
public:
    ~GraphPane() override;
    GraphPane(const GraphPane&) = delete;
    GraphPane& operator=(const GraphPane&) = delete;

    // The control id of the chart window.
    int chartId() const { return m_chartId; }

    // The stored preference "errorGraph" (false when missing).
    static bool storedErrorGraph();

protected:
    GraphPane(const QString& caption, CChildFrame* owner, int chartId,
              chart::ChartKitFactory factory);

    // Creates the chart window over the pane's content; 0.
    int OnCreate();

    bool eventFilter(QObject* watched, QEvent* event) override;

    void setPointCount(unsigned points) override;
    void fillSubset(unsigned subset, std::span<const double> x, std::span<const double> y) override;

private:
    int m_chartId;
    QWidget* m_chartHost;
};
