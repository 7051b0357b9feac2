/*
 * Turns document update hints into work on the chart and the panes. OnUpdate translates a hint
 * into an ordered list of steps and runStep carries out each one, so that a failing step is logged
 * and the following ones still run. The graph data in m_data is filled by updateGraph and read
 * again when splits are drawn. updateGraph also empties the panes, so the sequences read edited
 * values before it and refill the panes after it. The panes may be absent; the chart steps then
 * still work.
 */
#include "viewer/panes/core/view/DocumentViewHub.h"

#include "journal/Journal.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "signalcore/model/BareDeviceStatus.h"
#include "signalcore/model/Device.h"
#include "signalcore/model/InjectionData.h"
#include "signalcore/model/InjectionResult.h"
#include "signalcore/processing/IV_SynchronizedInjection.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/panes/core/graph/IVGraphFill.h"
#include "viewer/panes/core/graph/IVGraphFillInput.h"
#include "viewer/panes/core/view/InjectedCurrent.h"
#include "viewer/panes/core/view/ViewChart.h"
#include "viewer/panes/core/view/ViewMainFrame.h"
#include "viewer/panes/core/view/ViewPanes.h"
#include "viewer/panes/core/view/ViewTexts.h"
#include "viewer/shell/core/frame/FrameState.h"
#include "viewer/shell/core/ports/ProgressRunner.h"
#include "viewer/shell/core/startup/ApplicationState.h"

#include <exception>
#include <map>
#include <set>

namespace {

// The id that stands for nothing selected, compared with the current ids and written back to the
// forced ones once they are used.
constexpr std::uint64_t s_none = COmbrel2Doc::none;

// Runs one step; an exception is logged with the context and stops only
// that step.
void attempt(const char* context, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        Journal::error() << context << " : " << error.what() << std::endl;
    }
}

// Needs a current V channel, as the whole chain is dereferenced; OnInitialUpdate tests the
// selection first.
bool quoshDevice(const COmbrel2Doc& document) {
    const DeviceType_t type =
        document.getCurrentBareVChannel()->getBareDeviceStatus()->getDevice()->getType();
    return type == DeviceType_t::VelstQuosh || type == DeviceType_t::SamrelQuosh;
}

// Split time -> keep, at the chart x of the curves.
std::map<double, bool> chartSplits(const COmbrel2Doc::SplitList& splits, const ViewTimeAxis& axis) {
    std::map<double, bool> placed;
    for (const auto& [key, keep] : splits) {
        // Split times are absolute and the axis wants time since the first sample: with a first
        // time of 100 s, a split at 130 s is placed at axis.x of 30 s. When two splits fall on the
        // same x, emplace keeps the first.
        placed.emplace(axis.x(key.first - axis.firstTime()), keep);
    }
    return placed;
}

// The curves of the channels of the starts being split.
std::set<unsigned> splitChannels(const COmbrel2Doc& document, const IVGraphData& data) {
    std::set<unsigned> channels;
    if (!document.projectFile) {
        // Without a project there is no way to list channels, so no curve is marked.
        return channels;
    }
    for (const std::uint64_t start : document.splitStartIds) {
        for (const std::uint64_t channel : document.projectFile->listChannelsByStatus(start)) {
            if (const auto i = data.iCurveIndex.find(channel); i != data.iCurveIndex.end()) {
                channels.insert(static_cast<unsigned>(i->second));
            }
            if (const auto v = data.vCurveIndex.find(channel); v != data.vCurveIndex.end()) {
                channels.insert(static_cast<unsigned>(v->second));
            }
        }
    }
    return channels;
}

} // namespace

DocumentViewHub::DocumentViewHub(COmbrel2Doc& document, ViewChart& chart)
    : m_document(document), m_frame(document.context().frame), m_chart(chart) {}

void DocumentViewHub::OnInitialUpdate(ViewMainFrame* mainFrame) {
    if (mainFrame == nullptr) {
        // m_ready stays false here, so OnUpdate keeps dropping the hints that
        // handledBeforeInitialUpdate does not accept.
        return;
    }
    // Set before the attempt, so an exception in the selection below does not leave the view deaf
    // to later updates.
    m_ready = true;
    attempt("COmbrel2View::OnInitialUpdate", [&] {
        mainFrame->forceCommandLineSelection();
        // The command line selection comes first, so this test sees the channel that is current
        // after it.
        if (m_document.currentVChannel != s_none && quoshDevice(m_document)) {
            mainFrame->setApplyCaCbFromI(false);
        }
    });
}

void DocumentViewHub::OnUpdate(std::int64_t hint) {
    if (!m_ready && !handledBeforeInitialUpdate(hint)) {
        return;
    }
    for (const ViewStep step : viewSteps(hint)) {
        // Each step has its own attempt: if the first of three throws, the other two still run, in
        // the order viewSteps gave.
        attempt("COmbrel2View::OnUpdate", [&] { runStep(step); });
    }
}

// Steps listed in the outer switch either do without the panes or check for them on their own. The
// rest fall to the default branch, where withPanes makes one check for all of them.
void DocumentViewHub::runStep(ViewStep step) {
    switch (step) {
    case ViewStep::updateGraph:
        return updateGraph();
    case ViewStep::splitRedraw:
        return splitRedraw();
    case ViewStep::fullRefresh:
        return fullRefresh();
    case ViewStep::unZoom:
        return m_chart.unZoom();
    case ViewStep::redraw:
        return m_chart.redraw();
    case ViewStep::takePPS:
        return takePPS();
    case ViewStep::takeSP:
        return takeSP();
    case ViewStep::updateRejectedStacks:
        return m_chart.updateRejectedStacks();
    case ViewStep::windowFromGraph:
        return windowSequence(getTimeWindow());
    case ViewStep::windowReset:
        // windowSequence makes the same test, but without this one the chart would be unzoomed and
        // the data length read with nothing selected.
        if (hasCurrentChannel()) {
            m_chart.unZoom();
            windowSequence({HighPrecisionTime(), dataLength()});
        }
        return;
    case ViewStep::windowNext:
        // The new window starts where the default one ends and runs to the end of the data: an
        // injection from 10 to 14 s in 60 s of data gives 14 to 60 s.
        return windowSequence({getDefaultTimeWindow().tMax, dataLength()});
    case ViewStep::autoComputation:
        return computationSequence(true);
    case ViewStep::interactiveComputation:
        return computationSequence(false);
    case ViewStep::refreshPanes:
        return refreshPanes();
    case ViewStep::clearGraph:
        return m_chart.clearGraph();
    case ViewStep::clearPanes:
        return clearPanes();
    case ViewStep::autoZoom:
        return autoZoom();
    case ViewStep::resetRejectedStacks:
        return m_document.resetRejectedStacks(true);
    case ViewStep::fillPendingSelection:
        return fillPendingSelection();
    default:
        return withPanes("COmbrel2View::OnUpdate", [&](ViewPanes& panes) {
            switch (step) {
            case ViewStep::restoreLayout:
                return panes.restoreLayout();
            case ViewStep::currentEditable:
                return makeCurrentEditable();
            case ViewStep::errorGraph:
                // The flag goes to the panes before the two views are updated, so that they are
                // updated under the new setting.
                panes.setErrorGraph(m_frame.errorGraph);
                panes.updateStack();
                return panes.updateChargeabilityViews();
            case ViewStep::showPositions:
                return panes.setPosDisplay(m_frame.posDisplay);
            case ViewStep::updateMap:
                return panes.updateMap();
            case ViewStep::updateValues:
                return panes.updateValues();
            case ViewStep::refillVRows:
                makeCurrentEditable();
                return panes.refillVRows();
            case ViewStep::emptySelector:
                return panes.emptySelector();
            default:
                return;
            }
        });
    }
}

// Logs and skips the work when there are no panes. Exceptions thrown by the callback are not
// caught here; they travel up to the attempt around the step.
void DocumentViewHub::withPanes(const char* context, const std::function<void(ViewPanes&)>& use) {
    if (m_panes == nullptr) {
        Journal::error() << context << " : childWnd == nullptr" << std::endl;
        return;
    }
    use(*m_panes);
}

void DocumentViewHub::splitRedraw() {
    // Old marks go first, outside the attempt: if drawing the new ones throws, the chart shows
    // none rather than outdated ones.
    m_chart.removeAllSplits();
    const ViewTimeAxis axis = ViewTimeAxis::of(m_document, m_frame);
    attempt("COmbrel2View::OnUpdate : addSplit", [&] {
        m_chart.drawSplits(chartSplits(m_document.splitListI, axis),
                           chartSplits(m_document.splitListV, axis),
                           splitChannels(m_document, m_data));
    });
}

// The order matters. updateGraph empties the panes, so refreshPanes follows it, and autoZoom comes
// after that because it asks the panes for the time window.
void DocumentViewHub::fullRefresh() {
    if (m_panes != nullptr) {
        attempt("COmbrel2View::OnUpdate", [&] { makeCurrentEditable(); });
    }
    m_document.resetRejectedStacks(true);
    takeSP();
    updateGraph();
    m_chart.updateRejectedStacks();
    refreshPanes();
    attempt("COmbrel2View::autoZoom", [&] { autoZoom(); });
    m_chart.redraw();
}

void DocumentViewHub::takePPS() {
    // Compares first, so the chart is touched only when the setting has changed.
    if (m_chart.showsPPS() != m_frame.showPPS) {
        m_chart.setShowPPS(m_frame.showPPS);
    }
}

void DocumentViewHub::takeSP() {
    // Filtered data takes precedence: with both showSP and showFilterData on, SP is hidden.
    const bool shown = m_frame.showSP && !m_frame.showFilterData;
    if (m_chart.showsSP() != shown) {
        m_chart.setShowSP(shown);
    }
}

// Dereferences m_panes without a test, so callers must have made sure that the panes exist.
void DocumentViewHub::makeCurrentEditable() {
    const auto& injection = m_document.synchronizedInjection;
    m_panes->setCurrentEditable(injection && injection->hasIData());
}

void DocumentViewHub::updateGraph() {
    const AppLanguage language = m_document.context().app.language;
    // The input is collected before the progress run starts, and the fill works from it.
    const IVGraphFillInput input = takeIVGraphFillInput(m_document, m_frame, language);
    const IVChannelReader reader = projectChannelReader(m_document.projectFile);
    const int code = m_document.context().progress.run(
        {viewText<142>(language) + "...", 1, viewText<29>(language)}, [&](ProgressWindow& window) {
            // The selected channels are read here, once while they stay
            // selected, and the fill takes them from memory.
            m_document.holdSelectedChannels();
            fillIVGraph(input, reader, window, m_data);
        });
    // Done whatever the outcome of the run, so a caller that wants the panes filled must call
    // refreshPanes afterwards.
    clearPanes();
    if (code != ProgressWindow::doneResult) {
        // An unfinished run may leave m_data half filled, so it is not plotted and the chart is
        // emptied.
        m_chart.clearGraph();
        return;
    }
    attempt("COmbrel2View::plotGraphData", [&] { m_chart.plot(m_data); });
    // autoZoom would remove the zoom when the option is off; testing here keeps the user's current
    // zoom across a replot.
    if (m_frame.zoomAuto) {
        attempt("COmbrel2View::autoZoom", [&] { autoZoom(); });
    }
    m_chart.redraw();
}

// Each pane is updated in its own attempt, so one that throws does not keep the others from being
// refreshed. Missing panes are a silent no-op here, unlike in withPanes.
void DocumentViewHub::refreshPanes() {
    if (m_panes == nullptr) {
        return;
    }
    ViewPanes& panes = *m_panes;
    const char* context = "COmbrel2View::refreshPanes";
    attempt(context, [&] { panes.updateValues(); });
    attempt(context, [&] { panes.updateMViews(); });
    attempt(context, [&] { panes.updateSpectrum(); });
    attempt(context, [&] { panes.updateStack(); });
    attempt(context, [&] { panes.updateChargeabilityViews(); });
    attempt(context, [&] { panes.setPosDisplay(m_frame.posDisplay); });
    attempt(context, [&] { panes.updateMap(); });
    attempt(context, [&] { panes.updateActiveOptions(); });
}

void DocumentViewHub::clearPanes() {
    if (m_panes == nullptr) {
        return;
    }
    ViewPanes& panes = *m_panes;
    const char* context = "COmbrel2View::clearPanes";
    attempt(context, [&] { panes.clearValues(); });
    attempt(context, [&] { panes.clearMViews(); });
    attempt(context, [&] { panes.clearSpectrum(); });
    attempt(context, [&] { panes.clearStack(); });
    attempt(context, [&] { panes.clearChargeabilityViews(); });
    attempt(context, [&] { panes.clearPositions(); });
    attempt(context, [&] { panes.clearActiveOptions(); });
}

void DocumentViewHub::autoZoom() {
    if (!m_frame.zoomAuto || m_panes == nullptr) {
        // With automatic zoom off, or no panes to take times from, the whole range is shown.
        m_chart.unZoom();
        return;
    }
    const HighPrecisionTime tMin = m_panes->getEditedTime(true);
    const HighPrecisionTime tMax = m_panes->getEditedTime(false);
    // An empty or reversed window, such as 0 to 0, leaves the present zoom alone.
    if (!(tMax > tMin)) {
        return;
    }
    const ViewTimeAxis axis = ViewTimeAxis::of(m_document, m_frame);
    m_chart.setZoom(axis.x(tMin), axis.x(tMax));
}

// The bounds come from the chart zoom if there is one, otherwise from the default window, and
// edited times override either. All are relative to the first time: a zoom from 2 to 6 s with 3
// and 5 s typed in gives 3 to 5 s.
TimeWindow DocumentViewHub::getTimeWindow() const {
    TimeWindow window;
    if (const auto zoom = m_chart.zoom()) {
        const ViewTimeAxis axis = ViewTimeAxis::of(m_document, m_frame);
        window = {axis.seconds(zoom->first), axis.seconds(zoom->second)};
    } else {
        window = getDefaultTimeWindow();
    }
    if (m_panes == nullptr) {
        Journal::error() << "COmbrel2View::getTimeWindow : childWnd == nullptr" << std::endl;
        return window;
    }
    if (m_panes->timeWindowEdited(m_frame.enabledDateTimeMode)) {
        // The bounds are read separately, so if one cannot be read it keeps its value from above
        // and the other is still taken.
        attempt("COmbrel2View::getTimeWindow : Min",
                [&] { window.tMin = m_panes->getEditedTime(true); });
        attempt("COmbrel2View::getTimeWindow : Max",
                [&] { window.tMax = m_panes->getEditedTime(false); });
    }
    return window;
}

TimeWindow DocumentViewHub::getDefaultTimeWindow() const {
    TimeWindow window;
    try {
        const HighPrecisionTime first = ViewTimeAxis::of(m_document, m_frame).firstTime();
        if (const auto& injection = m_document.synchronizedInjection) {
            // Made relative to the first time: a V injection from 110 to 114 s with a first time
            // of 100 s gives 10 to 14 s.
            window = {injection->getVStartTime() - first, injection->getVStopTime() - first};
        } else {
            window.tMax = *m_document.getEndTime(m_frame.showOnlyOverlap) - first;
        }
    } catch (const std::exception& error) {
        Journal::error() << "COmbrel2View::getDefaultTimeWindow : " << error.what() << std::endl;
        // On failure the caller still gets a window, with its end at the default time, rather than
        // an exception.
        window.tMax = HighPrecisionTime();
    }
    return window;
}

void DocumentViewHub::windowSequence(const TimeWindow& window) {
    if (!hasCurrentChannel()) {
        return;
    }
    withPanes("COmbrel2View::OnUpdate",
              [&](ViewPanes& panes) { panes.setTimeWindow(window.tMin, window.tMax); });
    m_document.updateSynchroCurrentData(false, true, false, true);
    // Without automatic synchronization the sequence ends here: the window and the document are
    // updated, while graph and panes wait for a later request.
    if (m_frame.autoSynchro) {
        updateGraph();
        refreshPanes();
        // Called with s_none, whereas computationSequence passes the current result to be shown in
        // the list.
        withPanes("COmbrel2View::OnUpdate",
                  [](ViewPanes& panes) { panes.fillResultComboBox(s_none); });
    }
}

bool DocumentViewHub::hasCurrentChannel() const {
    // One channel of either kind is enough.
    return m_document.currentVChannel != s_none || m_document.currentIChannel != s_none;
}

// The end of the data in seconds from the first time; 0, logged, when it
// cannot be read.
HighPrecisionTime DocumentViewHub::dataLength() const {
    try {
        const HighPrecisionTime first = ViewTimeAxis::of(m_document, m_frame).firstTime();
        return *m_document.getEndTime(m_frame.showOnlyOverlap) - first;
    } catch (const std::exception& error) {
        Journal::error() << "COmbrel2View::OnUpdate : " << error.what() << std::endl;
        return HighPrecisionTime();
    }
}

void DocumentViewHub::computationSequence(bool automatic) {
    // Edits are taken before recomputing so that the computation uses them, and before
    // updateGraph, which clears the panes holding them.
    takeEditedWindowAndInjection();
    recomputeResult();
    // Recomputing may leave no result, and then there is nothing to mark.
    if (m_document.injectionResult) {
        m_document.injectionResult->setComputationType(
            automatic ? ResultComputationType::AutoComputed
                      : ResultComputationType::InteractiveComputed);
    }
    // Comes after the recomputation, since the typed current is applied to the new result, and
    // before updateGraph empties the field.
    attempt("COmbrel2View::OnUpdate", [&] { takeEditedCurrent(); });
    updateGraph();
    refreshPanes();
    withPanes("COmbrel2View::OnUpdate",
              [&](ViewPanes& panes) { panes.fillResultComboBox(m_document.currentResult); });
    // Every edit is already in the open project file: the save flushes that
    // file where it is, it never copies over another one.
    m_document.OnSaveDocument(m_document.projectPath);
}

void DocumentViewHub::takeEditedWindowAndInjection() {
    if (m_panes == nullptr) {
        return;
    }
    if (m_panes->timeWindowEdited(m_frame.enabledDateTimeMode)) {
        const TimeWindow window = getTimeWindow();
        // Writes the merged window back, so the panes show the bounds as they were understood.
        m_panes->setTimeWindow(window.tMin, window.tMax);
    }
    // Null means the injection was not edited, and the one imposed earlier stays in force.
    // Otherwise ownership moves to the document.
    if (std::unique_ptr<InjectionData> injection = m_panes->takeEditedInjection()) {
        m_document.imposedInjection = std::move(injection);
    }
}

void DocumentViewHub::recomputeResult() {
    if (!m_frame.rejectStackMode) {
        m_document.updateSynchroCurrentData(true, true, true, true);
        return;
    }
    // Leaving the mode first makes stackClicked ignore clicks from here on, even if the processing
    // throws.
    m_frame.rejectStackMode = false;
    m_document.processCurrentResult();
    // Must follow processCurrentResult, as resetting earlier would discard the rejections before
    // they were applied. The chart is then brought in line with the emptied list.
    m_document.resetRejectedStacks(true);
    m_chart.updateRejectedStacks();
}

void DocumentViewHub::takeEditedCurrent() {
    if (m_panes == nullptr) {
        return;
    }
    const std::optional<std::string> text = m_panes->editedCurrent();
    if (!text) {
        return;
    }
    const double current = parseInjectedCurrent(*text);
    // Both are needed to apply the value; if either is missing, the typed current is dropped and
    // only its edited mark is cleared.
    if (m_document.injectionResult && m_document.synchronizedInjection) {
        m_document.injectionResult->setInjectionCurrent(current);
        const auto status = m_document.projectFile->getProjectBareStatus(m_document.currentVStart);
        // The status receives the current as the result reports it, not the typed number, so the
        // two agree. It is saved at once.
        status->setTxCurrent(m_document.injectionResult->getInjectedCurrent());
        status->save();
    }
    // Reached only if nothing above threw; after an exception the field still counts as edited.
    m_panes->clearCurrentEdited();
}

void DocumentViewHub::fillPendingSelection() {
    withPanes("COmbrel2View::OnUpdate", [&](ViewPanes& panes) {
        COmbrel2Doc& d = m_document;
        panes.fillComboBox(d.forcedIDevice, d.forcedVDevice, d.forcedIStart, d.forcedVStart,
                           d.forcedIChannel, d.forcedVChannel, d.forcedResult);
        // The forced ids serve for one fill, and clearing them keeps the next one from selecting
        // them again. If the panes are absent this callback does not run, and the ids wait for a
        // later fill.
        d.forcedIDevice = d.forcedVDevice = d.forcedIStart = d.forcedVStart = s_none;
        d.forcedIChannel = d.forcedVChannel = d.forcedResult = s_none;
    });
}

// Acts only in reject mode, with an injection and inside the plotted range, whose two ends count
// as inside.
void DocumentViewHub::stackClicked(double x, StackClickMode mode) {
    const auto& injection = m_document.synchronizedInjection;
    const auto [xMin, xMax] = m_chart.dataRange();
    if (!m_frame.rejectStackMode || !injection || x < xMin || x > xMax) {
        return;
    }
    const ViewTimeAxis axis = ViewTimeAxis::of(m_document, m_frame);
    const HighPrecisionTime seconds = axis.seconds(x);
    // The chart position is turned back into absolute time: with a first time of 100 s, a click at
    // 12 s looks for the stack at 112 s.
    const std::uint64_t stack = injection->getStackIndex(axis.firstTime() + seconds);
    if (stack == IV_SynchronizedInjection::s_no_stack) {
        Journal::error() << "COmbrel2View::OnCommand : cannot find stack index for : "
                         << seconds.toSeconds() << "s" << std::endl;
        return;
    }
    try {
        // The returned times are not used; the calls only test that the stack has them, and if
        // either throws the click is ignored.
        injection->getVStartTime(stack);
        injection->getVStopTime(stack);
    } catch (const std::exception& error) {
        Journal::error() << "error get v start / stop time at stack index " << stack << " ("
                         << error.what() << ")" << std::endl;
        return;
    }
    // The document's selection changes first, then the chart takes it over and is redrawn.
    selectClickedStack(m_document, stack, mode);
    m_chart.updateRejectedStacks();
    m_chart.redraw();
}

void DocumentViewHub::zoomUndone() {
    // With automatic zoom off, the range left by the undo stays; calling autoZoom regardless would
    // unzoom the chart.
    if (m_frame.zoomAuto) {
        attempt("COmbrel2View::autoZoom", [&] { autoZoom(); });
    }
}
