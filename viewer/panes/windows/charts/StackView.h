#pragma once

#include "chartbridge/QCustomPlotKit.h"
#include "viewer/panes/windows/charts/GraphPane.h"

#include <vector>

class COmbrel2Doc;

// The stacked period of the current result's V channel, in mV over its
// time, with a band of plus and minus its error while errorGraph is on.
class StackView : public GraphPane {
public:
    static constexpr int s_chart_id = 315;

    // errorGraph starts from the stored preference.
    StackView(const COmbrel2Doc& document, const QString& caption, CChildFrame* owner,
              chart::ChartKitFactory factory = chart::qcustomplotFactory());

    // Draws the current result's stack; no point without a result. A failure
    // is logged and leaves the chart as far as it was filled, not redrawn.
    void updateGraph();
    // Draws the stack v with its error e at the times x. Throws
    // std::range_error "invalid number of error values" with the band when e
    // and v differ in length; v is drawn then, the chart not redrawn.
    void fillStack(const std::vector<double>& x, const std::vector<double>& v,
                   const std::vector<double>& e);

    bool errorGraph() const { return m_errorGraph; }
    // Takes effect at the next update.
    void setErrorGraph(bool on) { m_errorGraph = on; }

private:
    int OnCreate();

    const COmbrel2Doc& m_document;
    bool m_errorGraph;
};
