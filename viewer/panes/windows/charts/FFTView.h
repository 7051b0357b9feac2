#pragma once

#include "chartbridge/QCustomPlotKit.h"
#include "viewer/panes/windows/charts/GraphPane.h"

class COmbrel2Doc;

// The amplitude spectrum of the document's current V channel, in mV over a
// logarithmic frequency axis.
class FFTView : public GraphPane {
public:
    static constexpr int s_chart_id = 314;

    FFTView(const COmbrel2Doc& document, const QString& caption, CChildFrame* owner,
            chart::ChartKitFactory factory = chart::qcustomplotFactory());

    // Draws the spectrum of the current V channel; no point without a current
    // V channel or when it cannot be read. A failure goes to the caller.
    void updateGraph();

private:
    int OnCreate();

    const COmbrel2Doc& m_document;
};
