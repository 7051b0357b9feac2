#pragma once

#include "commonkit/Language.h"
#include "viewer/map/windows/plots/PositionGraph.h"

#include <QFont>
#include <QWidget>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>

class CMapAndGlobalGrid;
class CMapGraphView;
class ProjectFile;
class QTabWidget;
class QToolButton;
class ViewerPrompt;

// What the positions window gives its graph-and-map frame.
struct PositionFrameCallbacks {
    // An electrode clicked in a plot.
    PositionGraph::PointClicked onElectrodeClicked;
    // The channel (electrode) selected in its grid; all ones for none.
    std::function<std::uint64_t()> getSelectedChannelId;
    std::function<std::uint64_t()> getSelectedElectrodeId;
    // Empty one grid's selection, telling nobody.
    std::function<void()> clearElectrodeSelection;
    std::function<void()> clearChannelSelection;
    // After the global grid was applied on the map page.
    std::function<void()> afterGlobalGridApplied;
    // Refills the plots and redraws the map with the display flags.
    std::function<void(bool showInfinite, bool showAtZero)> fillGraphs;
};

// The pane of the positions window that shows the electrodes: the tab
// "Graphs" with the three position plots and the tab "Map" with the
// electrode map over the global grid dialog, under three toggle buttons
// (hide the electrodes at infinity, hide those at 0, show the altitude
// plots). It turns the grids' selection into markers on the page shown and
// keeps the two selections exclusive: choosing a channel empties the
// electrode grid's selection and the reverse.
class CMapChangePositionFrame : public QWidget {
    Q_OBJECT

public:
    static constexpr std::uint64_t s_none = std::numeric_limits<std::uint64_t>::max();

    CMapChangePositionFrame(ViewerPrompt& prompt, AppLanguage language,
                            std::filesystem::path temporaryFolder, QWidget* parent = nullptr);

    // Makes both pages anew over the project, the plots shown; every
    // callback is required.
    void init(std::shared_ptr<ProjectFile> project, PositionFrameCallbacks callbacks);

    // The markers of a channel's quadrupole (of an electrode); s_none clears
    // them from the plots.
    void selectChannelInGraph(std::uint64_t channelId);
    void selectElectrodeInGraph(std::uint64_t electrodeId);

    // Null until init.
    CMapGraphView* graphView() const { return m_graphView; }
    CMapAndGlobalGrid* mapPage() const { return m_mapPage; }
    bool isGraphViewShown() const;
    bool isMapPageShown() const;

    QTabWidget& tabs() const { return *m_tabs; }
    QToolButton& infinityButton() const { return *m_infinityButton; }
    QToolButton& zeroButton() const { return *m_zeroButton; }
    QToolButton& altitudeButton() const { return *m_altitudeButton; }

    void OnTabSelChange();
    void OnElectrodeFilterClicked();
    void OnAltitudeGraphsClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* makeToggle(const char* iconName, const QColor& colour, const std::string& tip);
    void placeChildren();
    void removePages();
    void markElectrode(const std::array<double, 4>& raw);

    ViewerPrompt& m_prompt;
    AppLanguage m_language;
    std::filesystem::path m_temporaryFolder;
    QFont m_iconFont;
    QToolButton* m_infinityButton;
    QToolButton* m_zeroButton;
    QToolButton* m_altitudeButton;
    QTabWidget* m_tabs;
    std::shared_ptr<ProjectFile> m_project;
    PositionFrameCallbacks m_callbacks;
    CMapGraphView* m_graphView = nullptr;
    CMapAndGlobalGrid* m_mapPage = nullptr;
};
