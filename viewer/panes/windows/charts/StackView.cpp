/*
 * Shows a result's stacked period as one line, with two half-transparent areas for the error
 * bounds. The constructor lays out the three subsets once; updateGraph then takes the stack and
 * its error from the result and the sample period from the current V channel, and fillStack fills
 * and redraws.
 */
#include "viewer/panes/windows/charts/StackView.h"

#include "journal/Journal.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "signalcore/model/InjectionResult.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/panes/core/chartdata/StackCurves.h"
#include "viewer/panes/windows/charts/ChartPaneTexts.h"
#include "viewer/shell/core/startup/ApplicationState.h"
#include "viewer/shell/core/texts/ViewerText.h"

StackView::StackView(const COmbrel2Doc& document, const QString& caption, CChildFrame* owner,
                     chart::ChartKitFactory factory)
    : GraphPane(caption, owner, s_chart_id, std::move(factory)), m_document(document),
      m_errorGraph(storedErrorGraph()) {
    OnCreate();
}

int StackView::OnCreate() {
    GraphPane::OnCreate();
    const AppLanguage language = m_document.context().app.language;
    setMinimumSize(100, 100);
    setNSubsets(stackSubsetCount);
    setPlottingMethod(PlottingMethod::line, stackSubset, PointType::dot);
    setColor(0, 128, 0, 255, stackSubset);
    for (unsigned bound : {stackUpperBoundSubset, stackLowerBoundSubset}) {
        setPlottingMethod(PlottingMethod::area, bound, PointType::dot);
        setColor(128, 255, 128, 128, bound);
    }
    setXaxis(viewerText(language, findStringEntry(s_chartPaneTexts, 157)) + " (s)");
    setYaxis(viewerText(language, findStringEntry(s_chartPaneTexts, 30)) + " (mV)", 0, 128, 0, 255,
             0);
    setLogX(false);
    redraw();
    return 0;
}

void StackView::updateGraph() {
    try {
        // The local pointer keeps the result alive while its stack and error are used by
        // reference.
        const std::shared_ptr<InjectionResult> result = m_document.injectionResult;
        if (!result) {
            setNPoints(0);
            redraw();
            return;
        }
        // A result alone is not enough: without a current V channel this lookup throws, and the
        // catch below logs it.
        const double samplePeriod =
            m_document.getCurrentBareVChannel()->getBareDeviceStatus()->getSampleTime().toSeconds();
        const std::vector<double>& stack = result->getVStackData();
        // Times count from zero: at a period of 0.01 s, the fourth value lies at 0.03 s.
        fillStack(sampleTimes(stack.size(), samplePeriod), stack, result->getVStackError());
    } catch (const std::exception& error) {
        Journal::error() << "updateGraph StackView : " << error.what() << std::endl;
    }
}

void StackView::fillStack(const std::vector<double>& x, const std::vector<double>& v,
                          const std::vector<double>& e) {
    // An exception from here skips the redraw.
    fillStackSubsets(*this, x, v, e, m_errorGraph);
    redraw();
}
