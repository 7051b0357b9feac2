/*
 * Shows the chargeability curves of the document's injection result in a chart pane, for either
 * the rising or the decay kind. A fixed table gives each subset its label, style, colour and the
 * condition for its legend entry, and OnCreate applies it once. The display switches live in
 * m_display: the setters change it and rebuild the legend, and UpdateGraph hands it to
 * fillChargeability together with the result. Without a result the chart is emptied.
 */
#include "viewer/panes/windows/charts/ChargeabilityView.h"

#include "journal/Journal.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "signalcore/model/InjectionResult.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/panes/windows/charts/ChartPaneTexts.h"
#include "viewer/shell/core/startup/ApplicationState.h"
#include "viewer/shell/core/texts/ViewerText.h"

namespace {

using PlottingMethod = GraphContainer::PlottingMethod;
using PointType = GraphContainer::PointType;

// The condition under which a subset has a legend entry. It decides about the legend alone, not
// about whether the subset is filled with data.
enum class LegendShown { withErrorGraph, withColeCole, always, never };

struct SubsetLayout {
    // A reference into the text table, not a copy; the text is looked up for the current language
    // when the pane is created.
    const StringEntry& label;
    PlottingMethod method;
    PointType pointType;
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    std::uint8_t alpha;
    LegendShown legend;
};

// Evaluated at compile time only, so the id has to be a constant and no search takes place at run
// time.
consteval const StringEntry& text(unsigned id) {
    return findStringEntry(s_chartPaneTexts, id);
}

// In the order of ChargeabilitySubset.
const SubsetLayout s_subsets[] = {
    {text(158), PlottingMethod::line, PointType::dot, 237, 117, 32, 255,
     LegendShown::withErrorGraph},
    {text(159), PlottingMethod::line, PointType::dot, 119, 172, 48, 255,
     LegendShown::withErrorGraph},
    {text(160), PlottingMethod::area, PointType::dot, 237, 117, 32, 128, LegendShown::never},
    {text(1), PlottingMethod::area, PointType::dot, 237, 117, 32, 128, LegendShown::never},
    {text(2), PlottingMethod::area, PointType::dot, 119, 172, 48, 128, LegendShown::never},
    {text(3), PlottingMethod::area, PointType::dot, 119, 172, 48, 128, LegendShown::never},
    {text(4), PlottingMethod::line, PointType::dot, 255, 160, 32, 255, LegendShown::withColeCole},
    {text(5), PlottingMethod::line, PointType::dot, 0, 128, 255, 255, LegendShown::withColeCole},
    {text(308), PlottingMethod::points, PointType::crossSquare, 119, 172, 48, 255,
     LegendShown::withErrorGraph},
    {text(309), PlottingMethod::points, PointType::square, 237, 117, 32, 255,
     LegendShown::withErrorGraph},
    {text(311), PlottingMethod::line, PointType::dot, 0, 114, 189, 255, LegendShown::always},
    {text(307), PlottingMethod::points, PointType::star, 0, 114, 189, 255, LegendShown::always},
};
// OnCreate and showLegends index the table up to this count, so a missing row has to stop the
// build. The order of the rows is not covered by this check.
static_assert(std::size(s_subsets) == chargeabilitySubsetCount);

bool isShown(LegendShown legend, const ChargeabilityDisplay& display) {
    switch (legend) {
    case LegendShown::withErrorGraph:
        return display.errorGraph;
    case LegendShown::withColeCole:
        return display.showColeCole;
    case LegendShown::always:
        return true;
    case LegendShown::never:
        // Leaves the switch for the return below, which also gives every path after the switch a
        // value.
        break;
    }
    return false;
}

} // namespace

ChargeabilityView::ChargeabilityView(const COmbrel2Doc& document, ChargeabilityKind kind,
                                     const QString& caption, CChildFrame* owner,
                                     chart::ChartKitFactory factory)
    : GraphPane(caption, owner,
                kind == ChargeabilityKind::rising ? s_rising_chart_id : s_decay_chart_id,
                std::move(factory)),
      m_document(document), m_display{kind == ChargeabilityKind::rising, storedErrorGraph(),
                                      false} {
    // Runs last because it reads m_document for the language and m_display for the legend. Within
    // a constructor the call reaches this class's OnCreate, not an override in a derived class.
    OnCreate();
}

int ChargeabilityView::OnCreate() {
    GraphPane::OnCreate();
    const AppLanguage language = m_document.context().app.language;
    // The number of subsets is set before the loop addresses them by index.
    setNSubsets(chargeabilitySubsetCount);
    for (unsigned subset = 0; subset < chargeabilitySubsetCount; ++subset) {
        const SubsetLayout& layout = s_subsets[subset];
        setLabel(viewerText(language, layout.label), subset);
        setPlottingMethod(layout.method, subset, layout.pointType);
        setColor(layout.red, layout.green, layout.blue, layout.alpha, subset);
    }
    showLegends();
    setXaxis(viewerText(language, text(61226)) + " (s)");
    setYaxis(viewerText(language, text(61248)) + " (mV/V)", 0, 0, 0, 255, 0);
    clearGraph();
    return 0;
}

// The legend lists the shown subsets in subset order.
void ChargeabilityView::showLegends() {
    for (unsigned subset = 0; subset < chargeabilitySubsetCount; ++subset) {
        // All entries are switched off before any is switched on, so an entry enabled later, such
        // as one for Cole-Cole, still takes its place in subset order.
        setLegend(subset, false);
    }
    for (unsigned subset = 0; subset < chargeabilitySubsetCount; ++subset) {
        if (isShown(s_subsets[subset].legend, m_display)) {
            setLegend(subset, true);
        }
    }
}

void ChargeabilityView::setErrorGraph(bool on) {
    // Only the flag and the legend change here; the data follow when UpdateGraph next passes
    // m_display on.
    m_display.errorGraph = on;
    showLegends();
}

void ChargeabilityView::setShowColeCole(bool shown) {
    m_display.showColeCole = shown;
    showLegends();
}

void ChargeabilityView::UpdateGraph() {
    try {
        // The local shared pointer keeps the result alive while the chart is filled, even if the
        // document lets go of it.
        const std::shared_ptr<InjectionResult> result = m_document.injectionResult;
        if (!result) {
            clearGraph();
            return;
        }
        // The sample time of the current V channel, in seconds, serves as the period of the curve.
        const double curvePeriod =
            m_document.getCurrentBareVChannel()->getBareDeviceStatus()->getSampleTime().toSeconds();
        fillChargeability(*this, *result, curvePeriod, m_display);
        redraw();
    } catch (const std::exception& error) {
        // An exception ends the update here and goes no further than the journal. If filling
        // throws, redraw is skipped too.
        Journal::error() << "UpdateGraph ChargeabilityView : " << error.what() << std::endl;
    }
}

void ChargeabilityView::clearGraph() {
    clearChargeability(*this);
    redraw();
}
