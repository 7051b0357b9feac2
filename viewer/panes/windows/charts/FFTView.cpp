/*
 * Draws a channel's spectrum in two steps: updateGraph hands the transform to the spectrum worker,
 * and the points come back later to showSpectrum, which fills the chart and redraws it. Clearing
 * cancels the outstanding request before it empties the chart, so an older spectrum cannot
 * reappear.
 */
#include "viewer/panes/windows/charts/FFTView.h"

#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/panes/core/chartdata/SpectrumPoints.h"
#include "viewer/panes/windows/charts/ChartPaneTexts.h"
#include "viewer/shell/core/startup/ApplicationState.h"
#include "viewer/shell/core/texts/ViewerText.h"

#include <QMetaObject>
#include <functional>
#include <memory>
#include <utility>

FFTView::FFTView(const COmbrel2Doc& document, const QString& caption, CChildFrame* owner,
                 chart::ChartKitFactory factory)
    : GraphPane(caption, owner, s_chart_id, std::move(factory)), m_document(document),
      m_spectra(
          [this](std::function<void()> task) {
              // The queued call runs from the event loop of the pane's thread, so the worker never
              // touches the chart itself.
              QMetaObject::invokeMethod(this, std::move(task), Qt::QueuedConnection);
          },
          [this](const CurvePoints& points) { showSpectrum(points); }) {
    OnCreate();
}

int FFTView::OnCreate() {
    GraphPane::OnCreate();
    const AppLanguage language = m_document.context().app.language;
    setNSubsets(1);
    setPlottingMethod(PlottingMethod::line, 0, PointType::dot);
    setColor(0, 128, 0, 255, 0);
    setXaxis(viewerText(language, findStringEntry(s_chartPaneTexts, 41)) + " (Hz)");
    setYaxis("FFT (mV)", 0, 128, 0, 255, 0);
    setLogX(true);
    redraw();
    return 0;
}

void FFTView::updateGraph() {
    const std::shared_ptr<ProjectIV_Channel> channel =
        m_document.currentVChannel == COmbrel2Doc::none ? nullptr : m_document.getCurrentVChannel();
    if (!channel) {
        clearGraph();
        return;
    }
    const double samplePeriod = channel->getDeviceStatus()->getSampleTime().toSeconds();
    // The task shares ownership of the channel, which therefore outlives a change of selection
    // while the transform runs.
    m_spectra.request([channel, samplePeriod] {
        return spectrumPoints(channel->getFFT(), channel->getData().size(), samplePeriod);
    });
}

void FFTView::clearGraph() {
    m_spectra.cancel();
    setNPoints(0);
    redraw();
}

void FFTView::showSpectrum(const CurvePoints& points) {
    setNPoints(static_cast<unsigned>(points.x.size()));
    // An empty spectrum leaves the chart at zero points, with nothing to fill.
    if (!points.x.empty()) {
        fillGraph(points.x, points.y, 0);
    }
    redraw();
}
