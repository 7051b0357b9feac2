#pragma once

#include "chartbridge/QCustomPlotKit.h"
#include "viewer/panes/core/chartdata/SpectrumWorker.h"
#include "viewer/panes/windows/charts/GraphPane.h"

class COmbrel2Doc;

// The amplitude spectrum of the document's current V channel, in mV over a
// logarithmic frequency axis. The transform runs on a worker thread; the
// pane draws the spectrum when it arrives, the latest asked for only.
class FFTView : public GraphPane {
public:
    static constexpr int s_chart_id = 314;

    FFTView(const COmbrel2Doc& document, const QString& caption, CChildFrame* owner,
            chart::ChartKitFactory factory = chart::qcustomplotFactory());

    // Asks for the spectrum of the current V channel, drawn once the
    // window's thread gets it; no point at once without a current V channel
    // or when it cannot be read. A failure to read it goes to the caller,
    // one of the transform to the log.
    void updateGraph();
    // No point, and no spectrum asked for earlier will be drawn.
    void clearGraph();
    // Whether a spectrum asked for is still to be drawn.
    bool isSpectrumPending() const { return m_spectra.isPending(); }

private:
    int OnCreate();
    void showSpectrum(const CurvePoints& points);

    const COmbrel2Doc& m_document;
    SpectrumWorker m_spectra;
};
