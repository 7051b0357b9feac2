/*
 * Finds the panes of a child frame by kind and type, and builds two sets of operations on that
 * lookup. The set made for the frame acts directly on the panes. The set made for the document
 * view clears and reads panes directly, but sends several updates, the selector refills and the
 * layout request through the frame. Nothing is cached here: a lookup asks the frame again and
 * throws std::runtime_error if the pane is missing or of another type.
 */
#include "viewer/shell/program/mainframe/ProgramPanes.h"

#include "setupdialogs/widgets/controls/AdjustedComboBoxCtrl.h"
#include "setupdialogs/widgets/controls/AdjustedDateTimeCtrl.h"
#include "setupdialogs/widgets/controls/AdjustedEditValueCtrl.h"
#include "signalcore/model/InjectionData.h"
#include "viewer/map/windows/mapviews/CMapViewDockable.h"
#include "viewer/map/windows/positionpane/PositionView.h"
#include "viewer/panes/core/valuerows/ValueRows.h"
#include "viewer/panes/windows/charts/ChargeabilityView.h"
#include "viewer/panes/windows/charts/FFTView.h"
#include "viewer/panes/windows/charts/StackView.h"
#include "viewer/panes/windows/lists/ActivateOptions.h"
#include "viewer/panes/windows/lists/MView.h"
#include "viewer/panes/windows/lists/ValueView.h"
#include "viewer/panes/windows/selector/ChannelSelector.h"
#include "viewer/panes/windows/selector/DataSelector.h"
#include "viewer/shell/windows/childframe/CChildFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <array>
#include <stdexcept>
#include <string>

namespace {

// All bits set, 18446744073709551615; passed as an id where no device, start or channel is named.
constexpr std::uint64_t s_none = ~std::uint64_t{0};
// The active-options rows emptied with the panes.
constexpr unsigned s_cleared_option_rows = 10;

// One test covers both failures: dynamic_cast gives null for a null pane as well as for one of
// another class. The message carries the pane's id, and callers get a reference that needs no
// check.
template <typename Pane> Pane& paneOf(const CChildFrame& frame, ChildFramePane which) {
    auto* pane = dynamic_cast<Pane*>(frame.pane(which));
    if (pane == nullptr) {
        throw std::runtime_error("pane " + std::to_string(childFramePaneId(which)) + " is missing");
    }
    return *pane;
}

// Casts by reference, so a row that is not an edit-value control throws std::bad_cast; date and
// choice rows have accessors of their own.
AdjustedEditValueCtrl& valueRow(const ValueView& values, unsigned row) {
    return dynamic_cast<AdjustedEditValueCtrl&>(values.editRow(row));
}

void clearChart(GraphContainer& chart) {
    chart.setNPoints(0);
    chart.redraw();
}

} // namespace

DataSelector& ProgramPanes::selector() const {
    return paneOf<DataSelector>(m_frame, ChildFramePane::dataSelector);
}

ValueView& ProgramPanes::values() const {
    return paneOf<ValueView>(m_frame, ChildFramePane::values);
}

// The kind picks between two panes of the same class, so the cast cannot reveal a mix-up: only the
// ChildFramePane value separates decay from rising.
MView& ProgramPanes::mView(ChargeabilityKind kind) const {
    return paneOf<MView>(m_frame, kind == ChargeabilityKind::decay
                                      ? ChildFramePane::chargeabilityWindowsDecay
                                      : ChildFramePane::chargeabilityWindowsRising);
}

FFTView& ProgramPanes::spectrum() const {
    return paneOf<FFTView>(m_frame, ChildFramePane::fft);
}

StackView& ProgramPanes::stack() const {
    return paneOf<StackView>(m_frame, ChildFramePane::stack);
}

ChargeabilityView& ProgramPanes::chargeability(ChargeabilityKind kind) const {
    return paneOf<ChargeabilityView>(m_frame, kind == ChargeabilityKind::decay
                                                  ? ChildFramePane::chargeabilityDecay
                                                  : ChildFramePane::chargeabilityRising);
}

PositionView& ProgramPanes::positions() const {
    return paneOf<PositionView>(m_frame, ChildFramePane::positions);
}

CMapViewDockable& ProgramPanes::map() const {
    return paneOf<CMapViewDockable>(m_frame, ChildFramePane::map);
}

ActivateOptions& ProgramPanes::activeOptions() const {
    return paneOf<ActivateOptions>(m_frame, ChildFramePane::activeOptions);
}

// This and the other ProgramChildFramePanes methods go straight to a pane. Sending one back
// through the frame, which is given this object, could end in a loop.
void ProgramChildFramePanes::fillIComboBox(std::uint64_t deviceId, std::uint64_t startId,
                                           std::uint64_t channelId, bool notify) {
    m_panes.selector().fillIComboBox(deviceId, startId, channelId, notify);
}

void ProgramChildFramePanes::fillVComboBoxes(std::uint64_t deviceId, std::uint64_t startId,
                                             std::uint64_t channelId, bool notify) {
    m_panes.selector().fillVComboBoxes(deviceId, startId, channelId, notify);
}

void ProgramChildFramePanes::fillResultComboBox(std::uint64_t resultId) {
    m_panes.selector().fillResultComboBox(resultId, true);
}

void ProgramChildFramePanes::checkWaveBoxes() {
    m_panes.selector().checkWaveBoxes();
}

bool ProgramChildFramePanes::isIWaveChecked() const {
    return m_panes.selector().iWave().isChecked();
}

void ProgramChildFramePanes::updateValues() {
    m_panes.values().updateValues();
}

HighPrecisionTime ProgramChildFramePanes::getEditedTime(bool min) {
    return m_panes.values().getEditedTime(min);
}

void ProgramChildFramePanes::showTimeWindow(const HighPrecisionTime& tMin,
                                            const HighPrecisionTime& tMax) {
    m_panes.values().showTimeWindow(tMin, tMax);
}

void ProgramChildFramePanes::updateChargeabilityWindows(ChargeabilityKind kind) {
    m_panes.mView(kind).updateValues();
}

// The Cole-Cole model curves (subsets 6 and 7) come with their legends.
void ProgramChildFramePanes::setChargeabilityLegend(ChargeabilityKind kind, int subset,
                                                    bool shown) {
    ChargeabilityView& chart = m_panes.chargeability(kind);
    // Subsets 6 and 7 make the same call, so either number shows or hides the Cole-Cole curves and
    // the last call decides. Any other subset goes to setLegend as an unsigned index, 2 as 2, and
    // so must not be negative.
    if (subset == 6 || subset == 7) {
        chart.setShowColeCole(shown);
    } else {
        chart.setLegend(static_cast<unsigned>(subset), shown);
    }
}

void ProgramChildFramePanes::updateChargeabilityGraph(ChargeabilityKind kind) {
    m_panes.chargeability(kind).UpdateGraph();
}

// The request goes to the frame, not straight to the value pane as in clearValues, so the frame's
// own update method decides what is refreshed.
void ProgramViewPanes::updateValues() {
    m_panes.frame().updateValues();
}

void ProgramViewPanes::updateMViews() {
    m_panes.frame().updateMViews();
}

void ProgramViewPanes::updateSpectrum() {
    m_panes.spectrum().updateGraph();
}

void ProgramViewPanes::updateStack() {
    m_panes.stack().updateGraph();
}

void ProgramViewPanes::updateChargeabilityViews() {
    m_panes.frame().updateChargeabilityViews();
}

void ProgramViewPanes::setPosDisplay(int mode) {
    m_panes.positions().setPosDisplay(static_cast<unsigned>(mode));
}

void ProgramViewPanes::updateMap() {
    m_panes.map().updateMap(false, true);
}

void ProgramViewPanes::updateActiveOptions() {
    m_panes.activeOptions().UpdateValues();
}

void ProgramViewPanes::clearValues() {
    m_panes.values().clearValues();
}

void ProgramViewPanes::clearMViews() {
    m_panes.mView(ChargeabilityKind::decay).clearValues();
    m_panes.mView(ChargeabilityKind::rising).clearValues();
}

void ProgramViewPanes::clearSpectrum() {
    m_panes.spectrum().clearGraph();
}

void ProgramViewPanes::clearStack() {
    // The stack is emptied from outside by setting its point count to zero and redrawing, while
    // the spectrum and chargeability charts are asked to clear themselves.
    clearChart(m_panes.stack());
}

void ProgramViewPanes::clearChargeabilityViews() {
    m_panes.chargeability(ChargeabilityKind::decay).clearGraph();
    m_panes.chargeability(ChargeabilityKind::rising).clearGraph();
}

void ProgramViewPanes::clearPositions() {
    m_panes.positions().clearList();
}

void ProgramViewPanes::clearActiveOptions() {
    // Rows 0 to 9 are blanked, so the pane must have at least ten rows; a further row would keep
    // its text.
    for (unsigned row = 0; row < s_cleared_option_rows; ++row) {
        m_panes.activeOptions().row(row).setEditText("", false);
    }
}

// The stack and both chargeability charts change together; the spectrum is left alone.
void ProgramViewPanes::setErrorGraph(bool on) {
    m_panes.stack().setErrorGraph(on);
    m_panes.chargeability(ChargeabilityKind::decay).setErrorGraph(on);
    m_panes.chargeability(ChargeabilityKind::rising).setErrorGraph(on);
}

void ProgramViewPanes::setCurrentEditable(bool editable) {
    m_panes.values().editRow(valuerow::current).setEditable(editable);
}

// No value means the row was not edited, while an edited row gives its text even if that is empty.
// Reading leaves the mark set: until clearCurrentEdited is called, the next read reports the edit
// again.
std::optional<std::string> ProgramViewPanes::editedCurrent() const {
    const AdjustedEditValueCtrl& row = valueRow(m_panes.values(), valuerow::current);
    return row.isEdited() ? std::optional(row.getText()) : std::nullopt;
}

void ProgramViewPanes::clearCurrentEdited() {
    valueRow(m_panes.values(), valuerow::current).setEdited(false);
}

std::unique_ptr<InjectionData> ProgramViewPanes::takeEditedInjection() {
    ValueView& values = m_panes.values();
    AdjustedComboBoxCtrl& period = values.choiceRow(valuerow::injectionTime);
    AdjustedComboBoxCtrl& type = values.choiceRow(valuerow::injectionType);
    // One edited row is enough: the new InjectionData takes type and period together, so changing
    // only the period still carries the type the pane gives at that moment.
    if (!period.isEdited() && !type.isEdited()) {
        return nullptr;
    }
    auto injection =
        std::make_unique<InjectionData>(values.getInjectionType(), values.getSelectedPeriodData());
    // The marks are cleared only after the object is built, so an exception there keeps the edit
    // pending. Afterwards a second call returns null until one of the rows is marked edited again.
    period.setEdited(false);
    type.setEdited(false);
    return injection;
}

bool ProgramViewPanes::timeWindowEdited(bool dateTimeMode) const {
    const ValueView& values = m_panes.values();
    // Only the rows of the mode in use count: with dateTimeMode on, an edit in the tMinSeconds row
    // alone gives false. One edited row of the pair is enough for true.
    if (dateTimeMode) {
        return values.dateTimeRow(valuerow::tMinDate).isEdited() ||
               values.dateTimeRow(valuerow::tMaxDate).isEdited();
    }
    return valueRow(values, valuerow::tMinSeconds).isEdited() ||
           valueRow(values, valuerow::tMaxSeconds).isEdited();
}

HighPrecisionTime ProgramViewPanes::getEditedTime(bool min) const {
    return m_panes.values().getEditedTime(min);
}

void ProgramViewPanes::setTimeWindow(const HighPrecisionTime& tMin, const HighPrecisionTime& tMax) {
    m_panes.frame().setTimeWindow(tMin, tMax);
}

void ProgramViewPanes::fillComboBox(std::uint64_t iDevice, std::uint64_t vDevice,
                                    std::uint64_t iStart, std::uint64_t vStart,
                                    std::uint64_t iChannel, std::uint64_t vChannel,
                                    std::uint64_t result) {
    m_panes.frame().fillComboBox(iDevice, vDevice, iStart, vStart, iChannel, vChannel, result);
}

void ProgramViewPanes::refillVRows() {
    m_panes.frame().fillVComboBox(s_none, s_none, s_none, true);
}

void ProgramViewPanes::fillResultComboBox(std::uint64_t result) {
    m_panes.frame().fillResultComboBox(result);
}

void ProgramViewPanes::emptySelector() {
    DataSelector& selector = m_panes.selector();
    const auto emptyRow = [](const ChannelSelector& row) {
        for (const SelectorColumn column :
             {SelectorColumn::device, SelectorColumn::start, SelectorColumn::channel}) {
            row.list(column)->clear();
        }
    };
    for (unsigned row = 0; row < selector.vRowCount(); ++row) {
        emptyRow(selector.vRow(row));
    }
    emptyRow(selector.iRow());
    selector.resultList().clear();
}

void ProgramViewPanes::restoreLayout() {
    m_panes.frame().restoreLayout();
}
