#pragma once

#include "viewer/panes/core/graph/IVGraphData.h"
#include "viewer/panes/core/view/StackClick.h"
#include "viewer/panes/core/view/ViewHintSteps.h"
#include "viewer/panes/core/view/ViewTimeAxis.h"

#include <cstdint>
#include <functional>

class COmbrel2Doc;
class FrameState;
class ViewChart;
class ViewMainFrame;
class ViewPanes;

// The hub of a document view: turns the document's update hints into the
// steps of ViewHintSteps.h on the wave chart and the panes of the child
// frame, fills the chart in a progress window, computes the time windows
// the synchronisation takes, and turns clicks on stacks into rejected
// stacks. Each step that throws is logged on the error stream and the next
// step still runs; nothing is shown to the user from here. Interface thread
// only.
class DocumentViewHub {
public:
    DocumentViewHub(COmbrel2Doc& document, ViewChart& chart);

    // The panes of the child frame, null for none: what concerns the panes
    // is then skipped. Not owned.
    void setPanes(ViewPanes* panes) { m_panes = panes; }

    // The view's initial update: without a main frame the view stays
    // unready; otherwise it takes every hint from now on, and the command
    // line's selection is made.
    void OnInitialUpdate(ViewMainFrame* mainFrame);
    bool isReady() const { return m_ready; }

    void OnUpdate(std::int64_t hint);

    // Fills the graph data in a progress window and plots them; a fill that
    // does not end done leaves the chart and every pane empty.
    void updateGraph();
    void refreshPanes();
    void clearPanes();
    // The chart zoomed on the value pane's window under zoomAuto, else its
    // whole range.
    void autoZoom();
    TimeWindow getTimeWindow() const;
    TimeWindow getDefaultTimeWindow() const;

    // A click at chart x on the first V axis: in the reject-stack mode, the
    // stack there (of the synchronised injection) is selected as the mode
    // says and the rectangles are redrawn.
    void stackClicked(double x, StackClickMode mode);
    // The user undid the chart's zoom.
    void zoomUndone();

    const IVGraphData& graphData() const { return m_data; }

private:
    void runStep(ViewStep step);
    void withPanes(const char* context, const std::function<void(ViewPanes&)>& use);
    void splitRedraw();
    void fullRefresh();
    void takePPS();
    void takeSP();
    void makeCurrentEditable();
    void windowSequence(const TimeWindow& window);
    bool hasCurrentChannel() const;
    HighPrecisionTime dataLength() const;
    void computationSequence(bool automatic);
    void takeEditedWindowAndInjection();
    void recomputeResult();
    void takeEditedCurrent();
    void fillPendingSelection();

    COmbrel2Doc& m_document;
    FrameState& m_frame;
    ViewChart& m_chart;
    ViewPanes* m_panes = nullptr;
    bool m_ready = false;
    IVGraphData m_data;
};
