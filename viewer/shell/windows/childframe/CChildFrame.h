#pragma once

#include "commonkit/Language.h"
#include "platform/chronokit/HighPrecisionTime.h"
#include "viewer/shell/windows/childframe/ChildFramePane.h"

#include <QMdiSubWindow>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

class ChildFrameDocument;
class ChildFramePaneFactory;
class ChildFramePanes;
class FrameState;
class QMainWindow;
class ViewerDockablePane;

// The window of one open project inside the main frame: the document view in
// the middle and the eleven docking panes around it, in the arrangement that
// the last closed child frame saved, or by default:
//   top:    the data selector;
//   left:   the positions over the map;
//   right:  the values over the chargeability-window lists (decay and
//           rising as tabs, decay in front);
//   bottom: the stack, the chargeability graphs (rising and decay as tabs,
//           decay in front) and the FFT with the active options as a tab in
//           front.
// The refresh operations refill the panes for the active document; they are
// called once OnCreate has succeeded.
class CChildFrame : public QMdiSubWindow {
    Q_OBJECT

public:
    CChildFrame(ChildFramePaneFactory& factory, const FrameState& frame, AppLanguage language,
                QWidget* parent = nullptr);
    ~CChildFrame() override;

    // Makes the document view and the panes, docks them and applies the
    // saved layout: 0, or -1 when the view or a pane cannot be made.
    int OnCreate();

    // The document shown; null for none. Not owned.
    void setDocument(ChildFrameDocument* document);

    // The arrangement of the panes, saved in or loaded from a section of the
    // workspace. loadLayout is true when the saved arrangement was applied;
    // otherwise the panes stay where they are.
    void saveLayout(const std::string& section);
    bool loadLayout(const std::string& section);
    // Loads the layout of the child frames once all panes exist.
    void restoreLayout();

    // Refills the data selector: the I combos, the V combos, then the result
    // combo, each attempted even when the one before failed.
    void fillComboBox(std::uint64_t iDeviceId, std::uint64_t vDeviceId, std::uint64_t iStartId,
                      std::uint64_t vStartId, std::uint64_t iChannelId, std::uint64_t vChannelId,
                      std::uint64_t resultId);
    // Each refills its combos only while the document has a project file open.
    void fillIComboBox(std::uint64_t deviceId, std::uint64_t startId, std::uint64_t channelId,
                       bool notify);
    void fillVComboBox(std::uint64_t deviceId, std::uint64_t startId, std::uint64_t channelId,
                       bool notify);
    void fillResultComboBox(std::uint64_t resultId);

    // Refreshes the value pane, then takes the time window edited there into
    // the document when a channel is selected.
    void updateValues();
    // Refreshes the decay, then the rising chargeability-window list.
    void updateMViews();
    // Shows the Cole-Cole model curves' legend entries by the frame's
    // showFitColeCole, then re-plots the decay and the rising graph.
    void updateChargeabilityViews();
    // The document's time window becomes this one, and the value pane shows it.
    void setTimeWindow(const HighPrecisionTime& tMin, const HighPrecisionTime& tMax);

    // Saves the layout, then lets the document ask about unsaved changes:
    // false when the document must stay open.
    bool OnClose();

    // Whether the data selector's "I Wave" box is ticked; false before
    // OnCreate.
    bool isIWaveChecked() const;

    // The pane, null before OnCreate.
    ViewerDockablePane* pane(ChildFramePane which) const;
    // The window that docks the panes around the document view.
    QMainWindow& dockHost() const { return *m_dockHost; }

protected:
    // At the first show, once the frame has its size, the saved layout (or
    // else the default sizes) is applied again.
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool createPane(ChildFramePane which);
    void placeByDefault(ChildFramePane which);
    void dockToTheLeftOf(ChildFramePane target, ChildFramePane which);
    // The default sizes of the panes; a compact frame's side columns are tabs.
    void applyDefaultSizes(bool compact);
    // Half the height that the side columns have between the top and bottom rows.
    int sideColumnHalf() const;
    void showSideColumnsAsTabs();
    bool allPanesExist() const;
    void arrangeAtShownSize();

    ChildFramePaneFactory& m_factory;
    const FrameState& m_frame;
    AppLanguage m_language;
    QMainWindow* m_dockHost;
    std::array<ViewerDockablePane*, allChildFramePanes.size()> m_panes{};
    std::unique_ptr<ChildFramePanes> m_paneOperations;
    ChildFrameDocument* m_document = nullptr;
    bool m_shownOnce = false;
};
