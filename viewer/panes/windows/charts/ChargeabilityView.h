#pragma once

#include "chartbridge/QCustomPlotKit.h"
#include "viewer/panes/core/chartdata/ChargeabilityCurves.h"
#include "viewer/panes/windows/charts/GraphPane.h"
#include "viewer/shell/windows/childframe/ChildFramePanes.h"

class COmbrel2Doc;

// The chargeability curves of the current result's rising part or decay, in
// mV/V over time: always the polarity-averaged curve and windows ("PP"); with
// errorGraph each polarity's curve, error band and windows; with
// showColeCole each polarity's fitted Cole-Cole model.
class ChargeabilityView : public GraphPane {
public:
    // The chart ids of the decay and the rising pane.
    static constexpr int s_decay_chart_id = 316;
    static constexpr int s_rising_chart_id = 317;

    // errorGraph starts from the stored preference, showColeCole off.
    ChargeabilityView(const COmbrel2Doc& document, ChargeabilityKind kind, const QString& caption,
                      CChildFrame* owner,
                      chart::ChartKitFactory factory = chart::qcustomplotFactory());

    // Draws the current result's part; empties the chart without a result.
    // A failure is logged and leaves the chart as far as it was filled, not
    // redrawn.
    void UpdateGraph();
    void clearGraph();

    bool isRising() const { return m_display.rising; }
    bool errorGraph() const { return m_display.errorGraph; }
    bool showColeCole() const { return m_display.showColeCole; }
    // Each sets its flag and the legend entries it governs; the curves follow
    // at the next update.
    void setErrorGraph(bool on);
    void setShowColeCole(bool shown);

private:
    int OnCreate();
    void showLegends();

    const COmbrel2Doc& m_document;
    ChargeabilityDisplay m_display;
};
