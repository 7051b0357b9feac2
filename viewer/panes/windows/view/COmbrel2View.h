#pragma once

#include "viewer/panes/core/view/DocumentViewHub.h"
#include "viewer/panes/windows/graph/GraphView.h"
#include "viewer/shell/core/ports/HintSink.h"

#include <cstdint>
#include <memory>

class ViewMainFrame;
class ViewPanes;

// The view of a project document in its child frame: the wave chart of the
// selected channels, and the hub through which the document's hints reach
// the chart and the frame's panes (DocumentViewHub). In the frame's
// reject-stack mode a click on the first V axis selects the stack there
// (Shift: up to it, Ctrl: in or out), and the hand cursor shows over it.
class COmbrel2View : public GraphView, public HintSink {
    Q_OBJECT

public:
    explicit COmbrel2View(COmbrel2Doc& document, QWidget* parent = nullptr);
    COmbrel2View(COmbrel2Doc& document, chart::ChartKitFactory factory, QWidget* parent = nullptr);
    ~COmbrel2View() override;

    // The panes of the child frame, once they exist; null for none. Not
    // owned.
    void setPanes(ViewPanes* panes);
    // Once the document holds its project; mainFrame null: no main frame.
    void OnInitialUpdate(ViewMainFrame* mainFrame);

    void UpdateAllViews(std::int64_t hint) override { OnUpdate(hint); }
    void OnUpdate(std::int64_t hint);
    // The chart's notifications; an undone zoom comes back to the automatic
    // zoom. Returns 0.
    int OnCommand(unsigned wparam, long lparam) override;

    DocumentViewHub& hub() { return m_hub; }

protected:
    void chartClicked(const ChartClick& click) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Chart;

    // Whether a point of the plot lies on the first V axis within the data.
    bool overFirstVAxis(const QPointF& position) const;

    std::unique_ptr<Chart> m_chart;
    DocumentViewHub m_hub;
};
