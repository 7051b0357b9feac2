/*
 * Joins the abstract pane interfaces to the real panes of one child frame. A request from the
 * child frame or the document view comes in through ChildFramePanes or ViewPanes, and the adapter
 * for that interface reaches its target through its own ProgramPanes. The shared state is the
 * frame itself, which is held by reference and not owned, so it must outlive the finder and both
 * adapters.
 */
#pragma once

#include "viewer/panes/core/view/ViewPanes.h"
#include "viewer/shell/windows/childframe/ChildFramePanes.h"

class ActivateOptions;
class CChildFrame;
class CMapViewDockable;
class ChargeabilityView;
class DataSelector;
class FFTView;
class MView;
class PositionView;
class StackView;
class ValueView;

// The real panes of a child frame, found by their place in it.
class ProgramPanes {
public:
    // Only stores the reference and looks up no pane, so a finder can be made before the frame has
    // its panes.
    explicit ProgramPanes(CChildFrame& frame) : m_frame(frame) {}

    // The accessors return references and so have no way to answer "no such pane". Their const
    // covers the finder alone; the pane handed out can be changed.
    DataSelector& selector() const;
    ValueView& values() const;
    MView& mView(ChargeabilityKind kind) const;
    FFTView& spectrum() const;
    StackView& stack() const;
    ChargeabilityView& chargeability(ChargeabilityKind kind) const;
    PositionView& positions() const;
    CMapViewDockable& map() const;
    ActivateOptions& activeOptions() const;

    CChildFrame& frame() const { return m_frame; }

private:
    // As a reference it cannot be pointed at another frame: a copy of the finder serves the same
    // frame, and assignment is not available.
    CChildFrame& m_frame;
};

// What the child frame asks of its panes, done by the real panes.
class ProgramChildFramePanes : public ChildFramePanes {
public:
    explicit ProgramChildFramePanes(CChildFrame& frame) : m_panes(frame) {}

    // The three ids have the same integer type, so the compiler does not notice when two are
    // swapped; keep the order device, start, channel.
    void fillIComboBox(std::uint64_t deviceId, std::uint64_t startId, std::uint64_t channelId,
                       bool notify) override;
    void fillVComboBoxes(std::uint64_t deviceId, std::uint64_t startId, std::uint64_t channelId,
                         bool notify) override;
    void fillResultComboBox(std::uint64_t resultId) override;
    void checkWaveBoxes() override;
    bool isIWaveChecked() const override;
    void updateValues() override;
    // Not const here, while the function of the same name in ProgramViewPanes is; each has to
    // match its own interface for override to compile.
    HighPrecisionTime getEditedTime(bool min) override;
    void showTimeWindow(const HighPrecisionTime& tMin, const HighPrecisionTime& tMax) override;
    void updateChargeabilityWindows(ChargeabilityKind kind) override;
    void setChargeabilityLegend(ChargeabilityKind kind, int subset, bool shown) override;
    void updateChargeabilityGraph(ChargeabilityKind kind) override;

private:
    ProgramPanes m_panes;
};

// What the document view asks of its child frame and panes, done by the
// frame and the real panes.
class ProgramViewPanes : public ViewPanes {
public:
    explicit ProgramViewPanes(CChildFrame& frame) : m_panes(frame) {}

    void updateValues() override;
    void updateMViews() override;
    void updateSpectrum() override;
    void updateStack() override;
    void updateChargeabilityViews() override;
    void setPosDisplay(int mode) override;
    void updateMap() override;
    void updateActiveOptions() override;
    void clearValues() override;
    void clearMViews() override;
    void clearSpectrum() override;
    void clearStack() override;
    void clearChargeabilityViews() override;
    void clearPositions() override;
    void clearActiveOptions() override;
    void setErrorGraph(bool on) override;
    void setCurrentEditable(bool editable) override;
    std::optional<std::string> editedCurrent() const override;
    void clearCurrentEdited() override;
    // The caller becomes the owner of the returned injection. Not const, unlike editedCurrent.
    std::unique_ptr<InjectionData> takeEditedInjection() override;
    bool timeWindowEdited(bool dateTimeMode) const override;
    HighPrecisionTime getEditedTime(bool min) const override;
    void setTimeWindow(const HighPrecisionTime& tMin, const HighPrecisionTime& tMax) override;
    // Current and voltage ids alternate as i and v pairs, with the result last; all seven share
    // one type, so a wrong order compiles.
    void fillComboBox(std::uint64_t iDevice, std::uint64_t vDevice, std::uint64_t iStart,
                      std::uint64_t vStart, std::uint64_t iChannel, std::uint64_t vChannel,
                      std::uint64_t result) override;
    void refillVRows() override;
    void fillResultComboBox(std::uint64_t result) override;
    void emptySelector() override;
    void restoreLayout() override;

private:
    ProgramPanes m_panes;
};
