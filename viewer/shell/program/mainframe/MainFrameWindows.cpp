/*
 * Carries out what the ribbon's commands ask of windows by forwarding to the main frame, its
 * document list or the active child frame. Pane questions and refills look up the active
 * document's child frame anew and end in no value or no action when there is none. The dialog
 * methods build a dialog on the stack with the main frame as parent and, where the caller needs an
 * answer, reduce the outcome to a bool or an optional. A second, smaller class forwards selector
 * and value updates to one fixed child frame.
 */
#include "viewer/shell/program/mainframe/MainFrameWindows.h"

#include "journal/Journal.h"
#include "setupdialogs/widgets/dialogs/FiltersDialog.h"
#include "setupdialogs/widgets/dialogs/IPTime.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/document/windows/download/CDownloadSamrelPro.h"
#include "viewer/document/windows/download/DownloadedData.h"
#include "viewer/document/windows/download/MessageBoxDownloadPrompt.h"
#include "viewer/document/windows/timecorrection/BatchChangeDateSeconds.h"
#include "viewer/document/windows/timecorrection/BatchChangeGMT.h"
#include "viewer/document/windows/timecorrection/ChangeDate.h"
#include "viewer/map/windows/positions/ChangePositions.h"
#include "viewer/panes/windows/charts/ChargeabilityView.h"
#include "viewer/panes/windows/charts/FFTView.h"
#include "viewer/panes/windows/charts/StackView.h"
#include "viewer/shell/core/startup/ApplicationState.h"
#include "viewer/shell/program/mainframe/CMainFrame.h"
#include "viewer/shell/program/mainframe/OpenDocuments.h"
#include "viewer/shell/program/mainframe/ProgramPanes.h"
#include "viewer/shell/windows/childframe/CChildFrame.h"
#include "viewer/shell/windows/logpane/LogView.h"
#include "viewer/shell/windows/settings/Settings.h"
#include "viewer/shell/windows/style/ViewerDockablePane.h"

#include <utility>

namespace {

constexpr std::uint64_t s_none = COmbrel2Doc::none;

// The child frame's pane of a ribbon pane other than the log.
ChildFramePane childFramePane(FramePane pane) {
    // There is no default label, so a compiler that checks enum switches can point at a pane added
    // later. The log has no counterpart among the child frame's panes and would come out as
    // activeOptions, so callers deal with it first.
    switch (pane) {
    case FramePane::chargeabilityDecay:
        return ChildFramePane::chargeabilityDecay;
    case FramePane::chargeabilityRising:
        return ChildFramePane::chargeabilityRising;
    case FramePane::stack:
        return ChildFramePane::stack;
    case FramePane::fft:
        return ChildFramePane::fft;
    case FramePane::chargeabilityWindowsDecay:
        return ChildFramePane::chargeabilityWindowsDecay;
    case FramePane::chargeabilityWindowsRising:
        return ChildFramePane::chargeabilityWindowsRising;
    case FramePane::positions:
        return ChildFramePane::positions;
    case FramePane::map:
        return ChildFramePane::map;
    case FramePane::values:
        return ChildFramePane::values;
    case FramePane::activeOptions:
    case FramePane::log:
        break;
    }
    return ChildFramePane::activeOptions;
}

void notThereYet(const char* what) {
    Journal::info() << "CMainFrame : " << what << " : not available in this version" << std::endl;
}

} // namespace

// Goes from the active document to its window through the document list. Use the result at once
// and don't keep it: it changes when another document becomes active or this one closes.
CChildFrame* MainFrameWindows::activeChildFrame() const {
    COmbrel2Doc* document = m_frame.activeDocument();
    return document == nullptr ? nullptr : m_frame.documents().childFrameOf(*document);
}

// Three answers: shown, hidden, or no value when there is no child frame or it lacks the pane. The
// log belongs to the main frame, so it has an answer even with no document open.
std::optional<bool> MainFrameWindows::isPaneVisible(FramePane pane) const {
    // Shown in its window, also while the window itself is not on screen.
    if (pane == FramePane::log) {
        return m_frame.logPane().isVisibleTo(&m_frame);
    }
    CChildFrame* child = activeChildFrame();
    if (child == nullptr || child->pane(childFramePane(pane)) == nullptr) {
        return std::nullopt;
    }
    return child->pane(childFramePane(pane))->isVisibleTo(&child->dockHost());
}

void MainFrameWindows::showPane(FramePane pane, bool shown) {
    if (pane == FramePane::log) {
        LogView& log = m_frame.logPane();
        // A log pane that was never docked gets the right-hand area on its first show. Once it has
        // an area this is skipped, so showing it again keeps the place the user gave it.
        if (shown && m_frame.dockWidgetArea(&log) == Qt::NoDockWidgetArea) {
            m_frame.addDockWidget(Qt::RightDockWidgetArea, &log);
        }
        log.setVisible(shown);
        return;
    }
    if (CChildFrame* child = activeChildFrame()) {
        if (ViewerDockablePane* dock = child->pane(childFramePane(pane))) {
            dock->setVisible(shown);
        }
    }
}

std::optional<bool> MainFrameWindows::isIWaveChecked() const {
    const CChildFrame* child = activeChildFrame();
    if (child == nullptr) {
        return std::nullopt;
    }
    return child->isIWaveChecked();
}

void MainFrameWindows::refillVSelectors() {
    if (CChildFrame* child = activeChildFrame()) {
        // s_none in all three ids names no device, start or channel, and notify is on.
        // ProgramViewPanes::refillVRows ends in the same frame method.
        child->fillVComboBox(s_none, s_none, s_none, true);
    }
}

void MainFrameWindows::refillSelectionCombos() {
    if (CChildFrame* child = activeChildFrame()) {
        child->fillComboBox(s_none, s_none, s_none, s_none, s_none, s_none, s_none);
    }
}

void MainFrameWindows::showPositions(int /*posDisplay*/) {
    notThereYet("the position pane");
}

void MainFrameWindows::redrawMap() {
    notThereYet("the map pane");
}

// The chart pane of the active child frame that shows the chart; null for
// the raw data, which the document view draws, or without a child frame.
GraphPane* MainFrameWindows::chartPane(ChartImage chart) const {
    CChildFrame* child = activeChildFrame();
    if (child == nullptr) {
        return nullptr;
    }
    // ProgramPanes only looks panes up in the child frame, so the pointers returned below stay
    // good after this local is gone. A pane that is missing or of another type throws
    // std::runtime_error instead of giving null.
    const ProgramPanes panes(*child);
    switch (chart) {
    case ChartImage::stack:
        return &panes.stack();
    case ChartImage::chargeabilityDecay:
        return &panes.chargeability(ChargeabilityKind::decay);
    case ChartImage::chargeabilityRising:
        return &panes.chargeability(ChargeabilityKind::rising);
    case ChartImage::fft:
        return &panes.spectrum();
    case ChartImage::rawData:
        break;
    }
    return nullptr;
}

void MainFrameWindows::exportImage(ChartImage chart) {
    if (GraphPane* pane = chartPane(chart)) {
        pane->exportImg();
    } else {
        notThereYet("the image export of the raw data graph");
    }
}

bool MainFrameWindows::showsCurve(ChartImage chart) const {
    const GraphPane* pane = chartPane(chart);
    return pane != nullptr && pane->showsCurve();
}

void MainFrameWindows::runSettingsDialog() {
    Settings dialog(m_frame.app(), m_frame.ports().prompt, &m_frame);
    dialog.exec();
}

std::optional<ProcessOM::FilterList>
MainFrameWindows::runFiltersDialog(const ProcessOM::FilterList& inUse) {
    FiltersDialog dialog(m_frame.app().language, inUse, &m_frame);
    // No value means the dialog was not accepted; an accepted dialog returns its list even if that
    // list is empty, so callers can tell the two apart.
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.getDataFilter();
}

bool MainFrameWindows::runBatchCorrection(BatchCorrection correction,
                                          std::shared_ptr<ProjectFile> project) {
    const AppLanguage language = m_frame.app().language;
    ViewerPrompt& prompt = m_frame.ports().prompt;
    ProgressRunner& progress = m_frame.ports().progress;
    if (correction == BatchCorrection::gmtOffset) {
        // project can be moved here and again further down because this branch returns before the
        // second move.
        BatchChangeGMT dialog(std::move(project), language, prompt, progress, &m_frame);
        return dialog.exec() == QDialog::Accepted;
    }
    BatchChangeDateSeconds dialog(std::move(project), language, prompt, progress, &m_frame);
    return dialog.exec() == QDialog::Accepted;
}

bool MainFrameWindows::runPositionsDialog(std::shared_ptr<ProjectFile> project) {
    ChangePositions dialog(std::move(project), m_frame.ports().prompt, m_frame.ports().progress,
                           m_frame.app().language, m_frame.app().tempFolder, &m_frame);
    return dialog.exec() == QDialog::Rejected;
}

bool MainFrameWindows::runDeviceDownload() {
    MessageBoxDownloadPrompt prompt(&m_frame);
    CDownloadSamrelPro dialog(prompt, m_frame.app().language, &m_frame);
    // The dialog's own result is dropped. Success is what storeDownloadedData makes of the
    // downloaded object, which is read after the dialog has ended but before it is destroyed.
    dialog.DoModal();
    return storeDownloadedData(m_frame.app(), dialog.downloadObject());
}

void MainFrameWindows::openNewDocument() {
    m_frame.OnFileNew();
}

void MainFrameWindows::activateDocument(COmbrel2Doc& document) {
    m_frame.documents().activate(document);
}

void MainFrameWindows::closeDocument(COmbrel2Doc& document) {
    // The result is not passed on: the document may refuse and stay open. If it does close, the
    // caller's reference is dead afterwards.
    m_frame.documents().close(document);
}

bool MainFrameWindows::runIpWindowsDialog(AppLanguage language, std::vector<std::uint64_t>& windows,
                                          const HighPrecisionTime& samplePeriod) {
    // The dialog gets the address of the caller's vector, not a copy, so the vector must outlive
    // the exec call. The language comes from the caller here, not from the application state.
    IPTime dialog(language, &windows, samplePeriod, &m_frame);
    return dialog.exec() == QDialog::Accepted;
}

bool MainFrameWindows::runChangeDateDialog(const std::string& title, ChangeDateModel& model) {
    ChangeDate dialog(title, model, m_frame.app().language, &m_frame);
    return dialog.exec() == QDialog::Accepted;
}

// Bound to the frame given at construction, not to whichever is active, so this object must not be
// used after that frame is gone.
void ChildFrameCommands::updateValues() {
    m_frame.updateValues();
}

void ChildFrameCommands::fillIComboBox(std::uint64_t deviceId, std::uint64_t startId,
                                       std::uint64_t channelId, bool notify) {
    m_frame.fillIComboBox(deviceId, startId, channelId, notify);
}

void ChildFrameCommands::fillVComboBox(std::uint64_t deviceId, std::uint64_t startId,
                                       std::uint64_t channelId, bool notify) {
    m_frame.fillVComboBox(deviceId, startId, channelId, notify);
}
