#pragma once

#include "viewer/shell/commands/display/FrameWindows.h"
#include "viewer/shell/commands/processing/ActiveChildFrame.h"
#include "viewer/shell/commands/processing/ProcessingDialogs.h"

class CChildFrame;
class CMainFrame;
class GraphPane;

// What the ribbon's commands ask of the windows, answered by the main frame
// and its active child frame. Until the panes exist, the operations on their
// content (positions, map, graph images) only log that they are not there.
class MainFrameWindows : public FrameWindows, public ProcessingDialogs {
public:
    explicit MainFrameWindows(CMainFrame& frame) : m_frame(frame) {}

    std::optional<bool> isPaneVisible(FramePane pane) const override;
    void showPane(FramePane pane, bool shown) override;
    std::optional<bool> isIWaveChecked() const override;
    void refillVSelectors() override;
    void refillSelectionCombos() override;
    void showPositions(int posDisplay) override;
    void redrawMap() override;
    void exportImage(ChartImage chart) override;
    bool showsCurve(ChartImage chart) const override;
    void runSettingsDialog() override;
    std::optional<ProcessOM::FilterList>
    runFiltersDialog(const ProcessOM::FilterList& inUse) override;
    bool runBatchCorrection(BatchCorrection correction,
                            std::shared_ptr<ProjectFile> project) override;
    bool runPositionsDialog(std::shared_ptr<ProjectFile> project) override;
    bool runDeviceDownload() override;
    void openNewDocument() override;
    void activateDocument(COmbrel2Doc& document) override;
    void closeDocument(COmbrel2Doc& document) override;

    bool runIpWindowsDialog(AppLanguage language, std::vector<std::uint64_t>& windows,
                            const HighPrecisionTime& samplePeriod) override;
    bool runChangeDateDialog(const std::string& title, ChangeDateModel& model) override;

    // The child frame of the active document; null for none.
    CChildFrame* activeChildFrame() const;

private:
    GraphPane* chartPane(ChartImage chart) const;

    CMainFrame& m_frame;
};

// The processing commands' view of one child frame.
class ChildFrameCommands : public ActiveChildFrame {
public:
    explicit ChildFrameCommands(CChildFrame& frame) : m_frame(frame) {}

    void updateValues() override;
    void fillIComboBox(std::uint64_t deviceId, std::uint64_t startId, std::uint64_t channelId,
                       bool notify) override;
    void fillVComboBox(std::uint64_t deviceId, std::uint64_t startId, std::uint64_t channelId,
                       bool notify) override;

private:
    CChildFrame& m_frame;
};
